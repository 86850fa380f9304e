/*
 * Appends an Operation to a list for each drawing or page call and paints nothing, so a printout
 * can be read back as data. The scaling and the page breaks happen in Surface, which hands over
 * coordinates already in twips; add() stamps each entry with its kind and page. pageNumber_ rises
 * with each new page and returns to 1 when a document ends or is killed, while the list goes on
 * growing across documents until clearRecording.
 */
#include "platform/print/RecordingSurface.h"

namespace printing {

// The edge comes off both sides: 11906 - 720 = 11186 twips wide and 16838 - 720 = 16118 high.
RecordingSurface::RecordingSurface()
    : RecordingSurface(QSizeF(a4WidthTwips, a4HeightTwips),
                       QSizeF(a4WidthTwips - 2 * edgeTwips, a4HeightTwips - 2 * edgeTwips))
{
}

RecordingSurface::RecordingSurface(const QSizeF& pageTwips, const QSizeF& drawableTwips, double twipsPerPixel)
    : page_(pageTwips), drawable_(drawableTwips), twipsPerPixel_(twipsPerPixel)
{
    SetPaginate(true);
    // Reads drawable_ and twipsPerPixel_ through the size methods, so it has to follow their
    // initialisation.
    drawableAreaChanged();
}

QStringList RecordingSurface::texts() const
{
    QStringList result;
    for (const Operation& operation : operations_)
        if (operation.kind == Kind::Text)
            result << operation.text;
    return result;
}

// The reference holds until the next entry is added, since a growing list may move its entries;
// callers fill it at once.
RecordingSurface::Operation& RecordingSurface::add(Kind kind)
{
    Operation& operation = operations_.emplace_back();
    operation.kind = kind;
    operation.page = pageNumber_;
    return operation;
}

void RecordingSurface::drawText(const QPointF& topLeft, const QString& text, const FontStyle& font,
                                const QColor& color)
{
    Operation& operation = add(Kind::Text);
    operation.at = topLeft;
    operation.text = text;
    operation.font = font;
    operation.color = color;
}

void RecordingSurface::drawLine(const QPointF& from, const QPointF& to, const Pen& pen)
{
    Operation& operation = add(Kind::Line);
    operation.at = from;
    operation.to = to;
    operation.color = pen.color;
    operation.widthTwips = pen.widthTwips;
    operation.drawStyle = pen.style;
}

void RecordingSurface::drawRect(const QRectF& rect, const Pen& pen, const Brush& brush)
{
    Operation& operation = add(Kind::Rect);
    operation.at = rect.topLeft();
    operation.size = rect.size();
    operation.color = pen.color;
    operation.widthTwips = pen.widthTwips;
    operation.drawStyle = pen.style;
    operation.fillStyle = brush.style;
    if (brush.style != printing::FillStyle::Transparent)
        operation.fillColor = brush.color;
}

void RecordingSurface::drawEllipse(const QPointF& centre, double radiusX, double radiusY, const Pen& pen,
                                   const Brush& brush)
{
    Operation& operation = add(Kind::Ellipse);
    operation.at = centre;
    operation.size = QSizeF(radiusX, radiusY);
    operation.color = pen.color;
    operation.widthTwips = pen.widthTwips;
    operation.drawStyle = pen.style;
    operation.fillStyle = brush.style;
    if (brush.style != printing::FillStyle::Transparent)
        operation.fillColor = brush.color;
}

void RecordingSurface::drawPoint(const QPointF& point, const QColor& color, double sizeTwips)
{
    Operation& operation = add(Kind::Point);
    operation.at = point;
    operation.color = color;
    operation.widthTwips = sizeTwips;
}

void RecordingSurface::drawImage(const QRectF& target, const QImage& image, const QRectF& sourcePixels)
{
    Operation& operation = add(Kind::Image);
    operation.at = target.topLeft();
    operation.size = target.size();
    operation.source = sourcePixels;
    // The picture's size is kept, not its pixels.
    operation.imageSize = image.size();
}

void RecordingSurface::clearPage(const QColor& color)
{
    add(Kind::Clear).color = color;
}

void RecordingSurface::startNewPage()
{
    // Recorded before the count rises, so the entry carries the page being left: the first break
    // is on page 1 and what follows it on page 2.
    add(Kind::NewPage);
    ++pageNumber_;
}

bool RecordingSurface::endDocument(QString*)
{
    // Added before the count is reset, so the entry shows the document's last page number.
    add(Kind::EndDoc);
    pageNumber_ = 1;
    return true;
}

void RecordingSurface::abortDocument()
{
    add(Kind::KillDoc);
    pageNumber_ = 1;
}

} // namespace printing
