#include "platform/print/Surface.h"

#include "platform/print/TextMeasure.h"
#include "platform/print/WinColor.h"

#include <QRegularExpression>
#include <cmath>

namespace printing {
namespace {

constexpr double twipsPerMillimetre = 1440.0 / 25.4;

// The lines of a text: CR LF and LF end a line. A carriage return on its own is neither
// drawn nor a line end: the character walk over a rich-text box hands over the carriage
// return of each paragraph end by itself, and the line feed after it ends the line once.
QStringList linesOf(const QString& text)
{
    // Most texts are one line (the printouts print one character at a time).
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return {text};
    static const QRegularExpression lineBreak(QStringLiteral("\r?\n"));
    QStringList lines = text.split(lineBreak);
    for (QString& line : lines)
        line.remove(u'\r');
    return lines;
}

} // namespace

Surface::Surface() = default;
Surface::~Surface() = default;

// --- Scale -----------------------------------------------------------------------------

void Surface::SetScaleMode(printing::ScaleMode mode)
{
    m_scaleMode = mode;
    drawableAreaChanged();
}

void Surface::drawableAreaChanged()
{
    if (m_scaleMode == printing::ScaleMode::User)
        return;
    const QSizeF area = drawableSizeTwips();
    double unitX = 1, unitY = 1;
    if (m_scaleMode == printing::ScaleMode::Millimeters) {
        unitX = unitY = twipsPerMillimetre;
    } else if (m_scaleMode == printing::ScaleMode::Pixels) {
        unitX = twipsPerPixelX();
        unitY = twipsPerPixelY();
    }
    m_scale = QRectF(0, 0, area.width() / unitX, area.height() / unitY);
}

void Surface::SetScaleLeft(double value)
{
    m_scaleMode = printing::ScaleMode::User;
    m_scale.moveLeft(value);
}

void Surface::SetScaleTop(double value)
{
    m_scaleMode = printing::ScaleMode::User;
    m_scale.moveTop(value);
}

void Surface::SetScaleWidth(double value)
{
    if (value == 0)
        return;
    m_scaleMode = printing::ScaleMode::User;
    m_scale.setWidth(value);
}

void Surface::SetScaleHeight(double value)
{
    if (value == 0)
        return;
    m_scaleMode = printing::ScaleMode::User;
    m_scale.setHeight(value);
}

double Surface::Width() const
{
    return pageSizeTwips().width();
}

double Surface::Height() const
{
    return pageSizeTwips().height();
}

double Surface::widthToTwips(double width) const
{
    const double area = drawableSizeTwips().width();
    return m_scale.width() != 0 && area > 0 ? width * area / m_scale.width() : width;
}

double Surface::heightToTwips(double height) const
{
    const double area = drawableSizeTwips().height();
    return m_scale.height() != 0 && area > 0 ? height * area / m_scale.height() : height;
}

double Surface::widthFromTwips(double twips) const
{
    const double area = drawableSizeTwips().width();
    return m_scale.width() != 0 && area > 0 ? twips * m_scale.width() / area : twips;
}

double Surface::heightFromTwips(double twips) const
{
    const double area = drawableSizeTwips().height();
    return m_scale.height() != 0 && area > 0 ? twips * m_scale.height() / area : twips;
}

QPointF Surface::toTwips(const QPointF& point) const
{
    return {widthToTwips(point.x() - m_scale.left()), heightToTwips(point.y() - m_scale.top())};
}

QPointF Surface::fromTwips(const QPointF& twips) const
{
    return {m_scale.left() + widthFromTwips(twips.x()), m_scale.top() + heightFromTwips(twips.y())};
}

// --- Position, font, colours, pen ------------------------------------------------------

double Surface::CurrentX() const
{
    return fromTwips(m_positionTwips).x();
}

double Surface::CurrentY() const
{
    return fromTwips(m_positionTwips).y();
}

void Surface::SetCurrentX(double x)
{
    m_positionTwips.setX(widthToTwips(x - m_scale.left()));
}

void Surface::SetCurrentY(double y)
{
    m_positionTwips.setY(heightToTwips(y - m_scale.top()));
}

void Surface::SetFontSize(double points)
{
    if (points > 0)
        m_font.size = points;
}

qint32 Surface::ForeColor() const
{
    return winFromColor(m_foreColor);
}

void Surface::SetForeColor(qint32 windowsColor)
{
    SetForeColor(colorFromWin(windowsColor));
}

qint32 Surface::FillColor() const
{
    return winFromColor(m_fillColor);
}

void Surface::SetFillColor(qint32 windowsColor)
{
    SetFillColor(colorFromWin(windowsColor));
}

qint32 Surface::BackColor() const
{
    return winFromColor(m_backColor);
}

void Surface::SetBackColor(qint32 windowsColor)
{
    SetBackColor(colorFromWin(windowsColor));
}

void Surface::SetDrawWidth(int pixels)
{
    m_drawWidth = qMax(1, pixels);
}

double Surface::drawWidthTwips() const
{
    return m_drawWidth * twipsPerPixelX();
}

Surface::Pen Surface::pen(std::optional<QColor> color) const
{
    return Pen{color.value_or(m_foreColor), drawWidthTwips(), m_drawStyle};
}

Surface::Brush Surface::fillBrush() const
{
    return Brush{m_fillColor, m_fillStyle};
}

// --- Text ------------------------------------------------------------------------------

void Surface::Print()
{
    endLine();
}

void Surface::Print(const PrintItem& item, PrintEnd end)
{
    printText(item.text());
    if (end == PrintEnd::NewLine)
        endLine();
    else if (end == PrintEnd::NextZone)
        nextZone();
}

void Surface::Print(std::initializer_list<PrintPart> parts)
{
    if (parts.size() == 0) {
        endLine();
        return;
    }
    for (const PrintPart& part : parts)
        Print(part.item, part.end);
}

void Surface::printText(const QString& text)
{
    const QStringList lines = linesOf(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            endLine();
        const QString& line = lines.at(i);
        if (line.isEmpty())
            continue;
        pageBreakIfBelow(TextMeasure::lineHeight(m_font));
        beforeDrawing();
        drawText(m_positionTwips, line, m_font, m_foreColor);
        m_positionTwips.rx() += TextMeasure::width(m_font, line);
    }
}

void Surface::endLine()
{
    const double lineHeight = TextMeasure::lineHeight(m_font);
    m_positionTwips = QPointF(0, m_positionTwips.y() + lineHeight);
    pageBreakIfBelow(lineHeight);
}

// The page advances when a line of the given height, started at the current position,
// would pass the bottom of the drawable area. The new page itself begins with the next
// drawing, so a document does not end on an empty page; the position goes to the top now.
// A line taller than the whole page is drawn where it is.
void Surface::pageBreakIfBelow(double lineHeightTwips)
{
    if (!m_paginate || m_pageBreakPending)
        return;
    const double bottom = drawableSizeTwips().height();
    if (m_positionTwips.y() > 0 && m_positionTwips.y() + lineHeightTwips > bottom) {
        m_pageBreakPending = true;
        m_positionTwips.setY(0);
    }
}

void Surface::beforeDrawing()
{
    if (!m_pageBreakPending)
        return;
    m_pageBreakPending = false;
    startNewPage();
    ++m_page;
}

void Surface::nextZone()
{
    const double zone = 14 * TextMeasure::averageCharWidth(m_font);
    if (zone <= 0)
        return;
    const double zones = std::floor(m_positionTwips.x() / zone + 1e-9);
    m_positionTwips.setX((zones + 1) * zone);
}

double Surface::TextWidth(const QString& text) const
{
    double widest = 0;
    for (const QString& line : linesOf(text))
        widest = qMax(widest, TextMeasure::width(m_font, line));
    return widthFromTwips(widest);
}

double Surface::TextHeight(const QString& text) const
{
    return heightFromTwips(linesOf(text).size() * TextMeasure::lineHeight(m_font));
}

// --- Graphics --------------------------------------------------------------------------

void Surface::Line(const QPointF& from, const QPointF& to, std::optional<QColor> color, LineShape shape)
{
    const QPointF a = toTwips(from);
    const QPointF b = toTwips(to);
    beforeDrawing();
    const QRectF box = QRectF(a, b).normalized();
    switch (shape) {
    case LineShape::Line:
        drawLine(a, b, pen(color));
        break;
    case LineShape::Box:
        drawRect(box, pen(color), fillBrush());
        break;
    case LineShape::FilledBox: {
        const Pen edge = pen(color);
        drawRect(box, edge, Brush{edge.color, printing::FillStyle::Solid});
        break;
    }
    }
    m_positionTwips = b;
}

void Surface::LineTo(const QPointF& to, std::optional<QColor> color, LineShape shape)
{
    Line(QPointF(CurrentX(), CurrentY()), to, color, shape);
}

void Surface::Circle(const QPointF& centre, double radius, std::optional<QColor> color, double aspect)
{
    const QPointF c = toTwips(centre);
    const double r = std::abs(widthToTwips(radius));
    const double a = aspect > 0 ? aspect : 1.0;
    const double radiusX = a > 1 ? r / a : r;
    const double radiusY = a > 1 ? r : r * a;
    beforeDrawing();
    drawEllipse(c, radiusX, radiusY, pen(color), fillBrush());
    m_positionTwips = c;
}

void Surface::PSet(const QPointF& point, std::optional<QColor> color)
{
    const QPointF p = toTwips(point);
    beforeDrawing();
    drawPoint(p, color.value_or(m_foreColor), drawWidthTwips());
    m_positionTwips = p;
}

qint32 Surface::Point(const QPointF& point) const
{
    const QPointF p = toTwips(point);
    const QSizeF area = drawableSizeTwips();
    if (p.x() < 0 || p.y() < 0 || p.x() >= area.width() || p.y() >= area.height())
        return -1;
    const QColor color = pixelAt(p);
    return color.isValid() ? winFromColor(color) : -1;
}

QColor Surface::pixelAt(const QPointF&) const
{
    return {};
}

void Surface::PaintPicture(const Picture& picture, double x, double y)
{
    PaintPicture(picture, x, y, widthFromTwips(picture.Width()), heightFromTwips(picture.Height()));
}

void Surface::PaintPicture(const Picture& picture, double x, double y, double width, double height)
{
    PaintPicture(picture, x, y, width, height, 0, 0, widthFromTwips(picture.Width()),
                 heightFromTwips(picture.Height()));
}

void Surface::PaintPicture(const Picture& picture, double x, double y, double width, double height,
                           double sourceX, double sourceY, double sourceWidth, double sourceHeight)
{
    if (picture.isNull() || width == 0 || height == 0 || sourceWidth == 0 || sourceHeight == 0)
        return;
    QImage image = picture.image();
    // Negative sizes mirror the picture, as a stretched copy does.
    QRectF target(toTwips(QPointF(x, y)), QSizeF(widthToTwips(width), heightToTwips(height)));
    const bool mirrorX = (target.width() < 0) != (sourceWidth < 0);
    const bool mirrorY = (target.height() < 0) != (sourceHeight < 0);
    target = target.normalized();
    QRectF source(widthToTwips(sourceX) / picture.twipsPerPixelX(),
                  heightToTwips(sourceY) / picture.twipsPerPixelY(),
                  widthToTwips(sourceWidth) / picture.twipsPerPixelX(),
                  heightToTwips(sourceHeight) / picture.twipsPerPixelY());
    source = source.normalized();
    if (mirrorX || mirrorY) {
        image = image.mirrored(mirrorX, mirrorY);
        if (mirrorX)
            source.moveLeft(image.width() - source.right());
        if (mirrorY)
            source.moveTop(image.height() - source.bottom());
    }
    // Only the part of the source that lies on the picture is copied, into its own place
    // in the target; the rest of the target keeps what it had.
    const QRectF existing = source.intersected(QRectF(QPointF(0, 0), QSizeF(image.size())));
    if (existing.isEmpty())
        return;
    const double scaleX = target.width() / source.width();
    const double scaleY = target.height() / source.height();
    const QRectF part(target.left() + (existing.left() - source.left()) * scaleX,
                      target.top() + (existing.top() - source.top()) * scaleY, existing.width() * scaleX,
                      existing.height() * scaleY);
    beforeDrawing();
    drawImage(part, image, existing);
}

void Surface::PaintWidget(QWidget& widget, double x, double y)
{
    PaintPicture(Picture::FromWidget(widget), x, y);
}

void Surface::Cls()
{
    clearPage(m_backColor);
    m_positionTwips = QPointF(0, 0);
}

// --- Pages -----------------------------------------------------------------------------

void Surface::NewPage()
{
    m_pageBreakPending = false;
    startNewPage();
    ++m_page;
    m_positionTwips = QPointF(0, 0);
}

bool Surface::EndDoc()
{
    m_pageBreakPending = false;
    QString error;
    const bool ended = endDocument(&error);
    if (!ended && m_errorText.isEmpty())
        m_errorText = error;
    const bool ok = ended && !m_deviceFailed;
    m_deviceFailed = false;
    if (ok)
        m_errorText.clear();
    m_page = 1;
    m_positionTwips = QPointF(0, 0);
    return ok;
}

void Surface::KillDoc()
{
    m_pageBreakPending = false;
    abortDocument();
    m_deviceFailed = false;
    m_page = 1;
    m_positionTwips = QPointF(0, 0);
}

void Surface::setDeviceError(const QString& text)
{
    if (!m_deviceFailed)
        m_errorText = text;
    m_deviceFailed = true;
}

} // namespace printing
