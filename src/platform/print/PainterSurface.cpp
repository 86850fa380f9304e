#include "platform/print/PainterSurface.h"

#include "platform/print/TextMeasure.h"

#include <QFontMetricsF>
#include <QList>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace printing {
namespace {

Qt::PenStyle qtPenStyle(DrawStyle style)
{
    switch (style) {
    case DrawStyle::Dash:
        return Qt::DashLine;
    case DrawStyle::Dot:
        return Qt::DotLine;
    case DrawStyle::DashDot:
        return Qt::DashDotLine;
    case DrawStyle::DashDotDot:
        return Qt::DashDotDotLine;
    case DrawStyle::Transparent:
        return Qt::NoPen;
    case DrawStyle::Solid:
        break;
    }
    return Qt::SolidLine;
}

// The pen of a line. A broken line's dots, dashes and gaps are as long as on a screen, where a
// pixel is 15 twips, however fine the device's pixels: at a printer's 600 or 1200 dots to the
// inch dots one device pixel long would run together into a grey solid line.
QPen linePen(const QColor& color, double widthTwips, DrawStyle style)
{
    QPen pen(color, widthTwips, qtPenStyle(style), Qt::SquareCap);
    if (style == DrawStyle::Solid || style == DrawStyle::Transparent || widthTwips <= 0)
        return pen;
    constexpr double screenPixelTwips = 15;
    // Qt counts a pattern in pen widths.
    const double unit = std::max(1.0, screenPixelTwips / widthTwips);
    QList<qreal> pattern;
    switch (style) {
    case DrawStyle::Dash:
        pattern = {4, 2};
        break;
    case DrawStyle::Dot:
        pattern = {1, 2};
        break;
    case DrawStyle::DashDot:
        pattern = {4, 2, 1, 2};
        break;
    case DrawStyle::DashDotDot:
        pattern = {4, 2, 1, 2, 1, 2};
        break;
    case DrawStyle::Solid:
    case DrawStyle::Transparent:
        break;
    }
    for (qreal& length : pattern)
        length *= unit;
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern(pattern);
    return pen;
}

Qt::BrushStyle qtBrushStyle(FillStyle style)
{
    switch (style) {
    case FillStyle::Solid:
        return Qt::SolidPattern;
    case FillStyle::Transparent:
        return Qt::NoBrush;
    case FillStyle::HorizontalLine:
        return Qt::HorPattern;
    case FillStyle::VerticalLine:
        return Qt::VerPattern;
    case FillStyle::UpwardDiagonal:
        return Qt::BDiagPattern;
    case FillStyle::DownwardDiagonal:
        return Qt::FDiagPattern;
    case FillStyle::Cross:
        return Qt::CrossPattern;
    case FillStyle::DiagonalCross:
        return Qt::DiagCrossPattern;
    }
    return Qt::NoBrush;
}

// The underline and the strike-through of a glyph drawn with its baseline at a point, as the
// font's metrics place them (a glyph run's own decorations land elsewhere under a scaling
// transform, see characterGlyph).
void drawDecorations(QPainter& painter, const QPointF& baseline, const FontStyle& font, double width,
                     const QColor& color)
{
    if (!font.underline && !font.strikethru)
        return;
    const QFontMetricsF metrics(twipFont(font));
    const double thickness = std::max(1.0, metrics.lineWidth());
    if (font.underline)
        painter.fillRect(QRectF(baseline.x(), baseline.y() + metrics.underlinePos(), width, thickness), color);
    if (font.strikethru)
        painter.fillRect(QRectF(baseline.x(), baseline.y() - metrics.strikeOutPos(), width, thickness), color);
}

} // namespace

void PainterSurface::paint(const PaintStep& step)
{
    QPainter* p = painter();
    if (!p)
        return;
    step(*p);
    painted();
}

void PainterSurface::drawText(const QPointF& topLeft, const QString& text, const FontStyle& font,
                              const QColor& color)
{
    // Text is top-aligned: its baseline lies one ascent below the position.
    const QPointF baseline(topLeft.x(), topLeft.y() + TextMeasure::ascent(font));
    paint([baseline, text, font, color](QPainter& p) {
        p.setPen(color);
        // A single character (as the printouts draw them) from its glyph, shaped once.
        const std::optional<QGlyphRun> glyph =
            text.size() == 1 ? characterGlyph(font, text.front()) : std::optional<QGlyphRun>();
        if (glyph) {
            p.drawGlyphRun(baseline, *glyph);
            drawDecorations(p, baseline, font, TextMeasure::width(font, text), color);
        } else {
            p.setFont(twipFont(font));
            p.drawText(baseline, text);
        }
    });
}

void PainterSurface::drawLine(const QPointF& from, const QPointF& to, const Pen& pen)
{
    if (pen.style == DrawStyle::Transparent) {
        painter(); // the device begins its page as for anything drawn
        return;
    }
    paint([from, to, pen](QPainter& p) {
        p.setPen(linePen(pen.color, pen.widthTwips, pen.style));
        p.drawLine(from, to);
    });
}

void PainterSurface::drawRect(const QRectF& rect, const Pen& pen, const Brush& brush)
{
    paint([rect, pen, brush](QPainter& p) {
        p.setPen(QPen(pen.color, pen.widthTwips, qtPenStyle(pen.style), Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(QBrush(brush.color, qtBrushStyle(brush.style)));
        p.drawRect(rect);
        p.setBrush(Qt::NoBrush);
    });
}

void PainterSurface::drawEllipse(const QPointF& centre, double radiusX, double radiusY, const Pen& pen,
                                 const Brush& brush)
{
    paint([centre, radiusX, radiusY, pen, brush](QPainter& p) {
        p.setPen(QPen(pen.color, pen.widthTwips, qtPenStyle(pen.style)));
        p.setBrush(QBrush(brush.color, qtBrushStyle(brush.style)));
        p.drawEllipse(centre, radiusX, radiusY);
        p.setBrush(Qt::NoBrush);
    });
}

void PainterSurface::drawPoint(const QPointF& point, const QColor& color, double sizeTwips)
{
    // A point of one device pixel covers the pixel the position falls in; wider points are
    // centred on it.
    const double pixelX = twipsPerPixelX();
    const double pixelY = twipsPerPixelY();
    const double left = std::floor((point.x() - (sizeTwips - pixelX) / 2) / pixelX) * pixelX;
    const double top = std::floor((point.y() - (sizeTwips - pixelY) / 2) / pixelY) * pixelY;
    const QRectF square(left, top, sizeTwips, sizeTwips);
    paint([square, color](QPainter& p) { p.fillRect(square, color); });
}

void PainterSurface::drawImage(const QRectF& target, const QImage& image, const QRectF& sourcePixels)
{
    paint([target, image, sourcePixels](QPainter& p) { p.drawImage(target, image, sourcePixels); });
}

} // namespace printing
