/*
 * Draws into one 32-bit image and lets the history take drawn changes back. The drawing operations
 * share an order: work out a region that covers the ink, hand it to keep, paint, end the painter,
 * then emit changed. keep saves the old pixels into the step at the top of the history; undo and
 * redo swap them with the image through exchange, and announce then tells the view. A region must
 * cover every pixel painted, because ink outside it would survive an undo.
 */
#include "media/DrawingCanvas.h"

#include <QPainter>
#include <QRectF>
#include <QRegion>
#include <QUndoCommand>
#include <cmath>
#include <algorithm>
#include <utility>
#include <vector>

namespace media {

namespace {

// One step of the history: the pixels that the changes after its snapshot replaced, each pixel
// kept once (the first time a change reaches it). Undoing the step exchanges them with what the
// image holds there, so the step then keeps the changed pixels, and redoing it exchanges them
// back; nothing is copied or allocated.
class CanvasStep : public QUndoCommand {
public:
    explicit CanvasStep(DrawingCanvas& canvas) : canvas_(canvas) {}

    // The part of a region that this step has not kept yet.
    QRegion unkept(const QRect& region) const { return QRegion(region).subtracted(keptRegion_); }
    void keep(const QRect& region, QImage pixels)
    {
        // The caller passes only parts returned by unkept, so the rectangles in kept_ never
        // overlap and the order in which they are exchanged does not matter.
        kept_.emplace_back(region, std::move(pixels));
        keptRegion_ += region;
    }

    void undo() override
    {
        exchange();
        undone_ = true;
    }

    void redo() override
    {
        // Pushing the step only opens it: its changes are drawn after it.
        if (!undone_)
            return;
        exchange();
        undone_ = false;
    }

private:
    void exchange()
    {
        // The loop binds by reference because the swap writes the image's present pixels back into
        // the step, where the opposite move will need them.
        for (auto& [region, pixels] : kept_)
            canvas_.exchange(region, pixels);
        canvas_.announce(keptRegion_.boundingRect());
    }

    // The canvas owns the history that owns this step, so the reference holds for the step's whole
    // life.
    DrawingCanvas& canvas_;
    std::vector<std::pair<QRect, QImage>> kept_;
    QRegion keptRegion_;
    bool undone_ = false;
};

Qt::BrushStyle brushOf(Fill fill)
{
    switch (fill) {
    case Fill::Solid:
        return Qt::SolidPattern;
    case Fill::Transparent:
        return Qt::NoBrush;
    case Fill::Horizontal:
        return Qt::HorPattern;
    case Fill::Vertical:
        return Qt::VerPattern;
    case Fill::Upward:
        return Qt::BDiagPattern;
    case Fill::Downward:
        return Qt::FDiagPattern;
    case Fill::Cross:
        return Qt::CrossPattern;
    case Fill::DiagonalCross:
        return Qt::DiagCrossPattern;
    }
    // Reached only by a value outside the enumeration, which gets no fill.
    return Qt::NoBrush;
}

QPen penOf(int width, const QColor& colour)
{
    // Qt treats width 0 as a cosmetic pen, so the width starts at 1, as in penBounds. Round caps
    // and joins keep the ink within half the width of the path; mitred corners would reach further
    // than penBounds allows for.
    QPen pen(colour, qMax(1, width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

// The rectangle between two corners in any order, as wide and high as the drag.
QRectF spanned(const QPointF& a, const QPointF& b)
{
    return QRectF(a, b).normalized();
}

} // namespace

DrawingCanvas::DrawingCanvas(QObject* parent) : QObject(parent)
{
    // Qt accepts a limit only while the stack is empty, so it is set before the first snapshot. A
    // fourth step then drops the oldest.
    history_.setUndoLimit(undoSteps);
}

void DrawingCanvas::setPicture(const QImage& picture)
{
    // keep and exchange treat a pixel as 32 bits, so whatever comes in is converted first. Nothing
    // is kept here: undo does not bring the replaced image back. A null picture leaves a null
    // image, on which the drawing operations do nothing.
    image_ = picture.convertToFormat(QImage::Format_RGB32);
    hasPicture_ = !picture.isNull();
    emit changed(QRect());
}

void DrawingCanvas::clearPicture(const QColor& background, QSize size)
{
    const QSize blank = image_.isNull() ? size : image_.size();
    // Runs before the fill, so that undo can restore the whole image. With no image yet it keeps
    // nothing.
    keep(QRect(QPoint(0, 0), blank));
    if (image_.size() != blank)
        image_ = QImage(blank, QImage::Format_RGB32);
    image_.fill(background);
    hasPicture_ = false;
    emit changed(QRect());
}

void DrawingCanvas::snapshot()
{
    // The stack takes ownership, deletes any undone steps above the current one and calls redo at
    // once, which a new step ignores.
    history_.push(new CanvasStep(*this));
}

void DrawingCanvas::keep(const QRect& region)
{
    // index counts the steps now applied, so the one below it is the step to add to. Before the
    // first snapshot, or with all steps undone, this is -1 and the change is not recorded.
    const int open = history_.index() - 1;
    if (open < 0 || image_.isNull())
        return;
    // Only this class puts steps on the history.
    auto* step = static_cast<CanvasStep*>(const_cast<QUndoCommand*>(history_.command(open)));
    // Must run before painting. If the step already keeps columns 0 to 9 and a change covers
    // columns 5 to 14 of the same rows, only 10 to 14 are copied; columns 5 to 9 may have been
    // painted since, and their older pixels are the ones undo needs.
    for (const QRect& part : step->unkept(region & image_.rect()))
        step->keep(part, image_.copy(part));
}

void DrawingCanvas::exchange(const QRect& region, QImage& pixels)
{
    // A picture set after the step was recorded may be smaller; a region that no longer fits is
    // passed over.
    if (image_.isNull() || pixels.isNull() || !image_.rect().contains(region) || pixels.size() != region.size())
        return;
    // Both are 32-bit images of the region's size: the rows are exchanged as they stand.
    for (int row = 0; row < region.height(); ++row) {
        auto* kept = reinterpret_cast<quint32*>(pixels.scanLine(row));
        auto* shown = reinterpret_cast<quint32*>(image_.scanLine(region.top() + row)) + region.left();
        std::swap_ranges(kept, kept + region.width(), shown);
    }
}

void DrawingCanvas::announce(const QRect& region)
{
    emit changed(region);
}

QRect DrawingCanvas::penBounds(const QPointF& from, const QPointF& to, int width) const
{
    // Half the pen plus two pixels of margin for rounding. A width 4 line from (10,10) to (20,10)
    // has a reach of 4 and gives x 6 to 24, y 6 to 14.
    const double reach = qMax(1, width) / 2.0 + 2;
    return spanned(from, to).adjusted(-reach, -reach, reach, reach).toAlignedRect();
}

void DrawingCanvas::dot(const QPointF& centre, int diameter, const QColor& colour)
{
    if (image_.isNull())
        return;
    const QRect region = penBounds(centre, centre, diameter);
    keep(region);
    // A round spot as many pixels across as its diameter, on the pixel grid around the point:
    // each row holds the pixels whose centres lie inside the circle.
    const double radius = diameter / 2.0;
    // Snaps the spot to whole pixels. Diameter 4 at (10,10) gives left and top 8 and a middle of
    // 10; its rows are then 2, 4, 4 and 2 pixels wide.
    const int left = static_cast<int>(std::floor(centre.x() - radius + 0.5));
    const int top = static_cast<int>(std::floor(centre.y() - radius + 0.5));
    const double middleX = left + radius;
    const double middleY = top + radius;
    QPainter painter(&image_);
    for (int row = 0; row < qMax(1, diameter); ++row) {
        const double dy = top + row + 0.5 - middleY;
        const double reach = radius * radius - dy * dy;
        if (reach < 0)
            continue;
        const double half = std::sqrt(reach);
        const int from = static_cast<int>(std::ceil(middleX - half - 0.5));
        const int to = static_cast<int>(std::floor(middleX + half - 0.5));
        if (to >= from)
            painter.fillRect(QRect(from, top + row, to - from + 1, 1), colour);
    }
    // The painter lets go of the image before the signal, since a listener may read the image at
    // once.
    painter.end();
    emit changed(region);
}

void DrawingCanvas::line(const QPointF& from, const QPointF& to, int width, const QColor& colour)
{
    if (image_.isNull())
        return;
    const QRect region = penBounds(from, to, width);
    keep(region);
    QPainter painter(&image_);
    painter.setPen(penOf(width, colour));
    // A press without a drag gives equal points, drawn as one spot as wide as the pen.
    if (from == to)
        painter.drawPoint(from);
    else
        painter.drawLine(from, to);
    painter.end();
    emit changed(region);
}

void DrawingCanvas::rectangle(const QPointF& corner, const QPointF& opposite, int width, const QColor& colour,
                              Fill fill)
{
    shape(Shape::Rectangle, corner, opposite, width, colour, fill);
}

void DrawingCanvas::ellipse(const QPointF& corner, const QPointF& opposite, int width, const QColor& colour, Fill fill)
{
    shape(Shape::Ellipse, corner, opposite, width, colour, fill);
}

void DrawingCanvas::shape(Shape kind, const QPointF& corner, const QPointF& opposite, int width, const QColor& colour,
                          Fill fill)
{
    if (image_.isNull())
        return;
    const QRectF box = spanned(corner, opposite);
    // A flat box has no inside to fill: corners (5,5) and (5,20) become a vertical line. line
    // keeps the region and emits changed itself, hence the return.
    if (box.width() == 0 || box.height() == 0) {
        line(box.topLeft(), box.bottomRight(), width, colour);
        return;
    }
    const QRect region = penBounds(corner, opposite, width);
    keep(region);
    QPainter painter(&image_);
    painter.setPen(penOf(width, colour));
    painter.setBrush(QBrush(colour, brushOf(fill)));
    if (kind == Shape::Rectangle)
        painter.drawRect(box);
    else
        painter.drawEllipse(box);
    painter.end();
    emit changed(region);
}

void DrawingCanvas::text(const QPointF& topLeft, const QString& text, const QFont& font, const QColor& colour)
{
    if (image_.isNull() || text.isEmpty())
        return;
    const QFontMetricsF metrics(font);
    // Measured with the same rectangle and flags as drawText below, so that the kept region
    // matches the drawn text. The huge box leaves room for long lines.
    const QRectF bounds = metrics.boundingRect(QRectF(topLeft, QSizeF(1e6, 1e6)), Qt::AlignLeft | Qt::AlignTop, text);
    // The margin takes in glyph edges that reach slightly past the measured bounds.
    const QRect region = bounds.toAlignedRect().adjusted(-2, -2, 2, 2);
    keep(region);
    QPainter painter(&image_);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRectF(topLeft, QSizeF(1e6, 1e6)), Qt::AlignLeft | Qt::AlignTop, text);
    painter.end();
    emit changed(region);
}

void DrawingCanvas::stamp(const QImage& part, const QPoint& topLeft)
{
    if (image_.isNull() || part.isNull())
        return;
    const QRect region(topLeft, part.size());
    keep(region);
    QPainter painter(&image_);
    // Replaces the pixels beneath instead of blending with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(topLeft, part);
    painter.end();
    emit changed(region & image_.rect());
}

void DrawingCanvas::whiten(const QRect& region)
{
    if (image_.isNull())
        return;
    keep(region);
    QPainter painter(&image_);
    painter.fillRect(region, Qt::white);
    painter.end();
    emit changed(region & image_.rect());
}

QImage DrawingCanvas::part(const QRect& region) const
{
    // Qt fills whatever lies beyond the image with zero pixels, and a null region copies the whole
    // image.
    return image_.copy(region);
}

QColor DrawingCanvas::pixel(const QPointF& point) const
{
    // Rounds to the nearest pixel, so (3.6, 2.2) reads (4, 2). Outside the image the result is an
    // invalid QColor.
    const QPoint at = point.toPoint();
    return image_.rect().contains(at) ? image_.pixelColor(at) : QColor();
}

} // namespace media
