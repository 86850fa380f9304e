/*
 * Draws in twips onto an in-memory image and, when asked, records the same steps so that a
 * finished page can be kept as a drawing instead of pixels. Each step goes through paint, which
 * opens a painter on demand, runs the step, closes the painter and then records. Clearing the page
 * restarts the record; a change that no step describes ends it until the next clearing. Code that
 * replaces or fills the image closes the painter first.
 */
#include "platform/print/ImageSurface.h"

#include "platform/print/TextMeasure.h"

namespace printing {

// A resolution of zero or less becomes 15. pageCleared marks the blank page as completely
// recorded, since drawingComplete_ starts false.
ImageSurface::ImageSurface(const QSizeF& sizeTwips, double twipsPerPixel)
    : sizeTwips_(sizeTwips), twipsPerPixel_(twipsPerPixel > 0 ? twipsPerPixel : 15)
{
    image_ = QImage(pixelSize(sizeTwips), QImage::Format_RGB32);
    image_.fill(BackQColor());
    pageCleared(BackQColor());
    drawableAreaChanged();
}

void ImageSurface::SetKeepsPageDrawings(bool on)
{
    keepsPageDrawings_ = on;
    if (!on)
        pageSteps_.clear();
}

namespace {
bool keepingDrawnTexts = false;
} // namespace

namespace testing {
void keepDrawnTexts(bool on)
{
    keepingDrawnTexts = on;
}
} // namespace testing

void ImageSurface::drawText(const QPointF& topLeft, const QString& text, const FontStyle& font, const QColor& color)
{
    if (keepingDrawnTexts)
        drawnTexts_.append({text, QRectF(topLeft, QSizeF(TextMeasure::width(font, text), TextMeasure::lineHeight(font)))});
    PainterSurface::drawText(topLeft, text, font, color);
}

void ImageSurface::drawLine(const QPointF& from, const QPointF& to, const Pen& pen)
{
    if (keepingDrawnTexts && pen.style != DrawStyle::Transparent)
        drawnLines_.append(QLineF(from, to));
    PainterSurface::drawLine(from, to, pen);
}

void ImageSurface::pageCleared(const QColor& background)
{
    drawnTexts_.clear();
    drawnLines_.clear();
    pageBackground_ = background;
    pageSteps_.clear();
    drawingComplete_ = true;
}

// If the steps were kept, replaying them would give a page that differs from the image.
void ImageSurface::drawingLost()
{
    pageSteps_.clear();
    drawingComplete_ = false;
}

// The base class's steps capture their values by copy, so they can run again after the caller's
// arguments are gone.
void ImageSurface::paint(const PaintStep& step)
{
    PainterSurface::paint(step);
    if (keepsPageDrawings_ && drawingComplete_)
        pageSteps_.push_back(step);
}

ImageSurface::~ImageSurface() = default;

QSize ImageSurface::pixelSize(const QSizeF& twips) const
{
    return QSize(qMax(0, qRound(twips.width() / twipsPerPixel_)),
                 qMax(0, qRound(twips.height() / twipsPerPixel_)));
}

void ImageSurface::resizeTwips(const QSizeF& sizeTwips)
{
    // A painter may still be open, as a transparent line asks for one and paints nothing. It must
    // end before its image is replaced.
    painter_.reset();
    sizeTwips_ = sizeTwips;
    const QSize pixels = pixelSize(sizeTwips);
    // At 15 twips per pixel 12000 and 12005 twips both round to 800 pixels, so the image and its
    // steps stay as they are.
    if (pixels != image_.size()) {
        QImage resized(pixels, QImage::Format_RGB32);
        resized.fill(BackQColor());
        if (!image_.isNull() && !resized.isNull()) {
            QPainter copy(&resized);
            copy.drawImage(0, 0, image_);
        }
        image_ = resized;
        // A page still blank stays a drawing of its background; one drawn on keeps the
        // drawing's old edges.
        if (!(drawingComplete_ && pageSteps_.empty() && pageBackground_ == BackQColor()))
            drawingLost();
    }
    drawableAreaChanged();
    imageChanged();
}

void ImageSurface::setTwipsPerPixel(double twipsPerPixel)
{
    if (twipsPerPixel <= 0 || twipsPerPixel == twipsPerPixel_)
        return;
    painter_.reset();
    twipsPerPixel_ = twipsPerPixel;
    image_ = QImage(pixelSize(sizeTwips_), QImage::Format_RGB32);
    image_.fill(BackQColor());
    pageCleared(BackQColor());
    drawableAreaChanged();
    imageChanged();
}

void ImageSurface::setImage(const QImage& image)
{
    painter_.reset();
    image_ = image.convertToFormat(QImage::Format_RGB32);
    drawingLost();
    sizeTwips_ = QSizeF(image_.width() * twipsPerPixel_, image_.height() * twipsPerPixel_);
    drawableAreaChanged();
    imageChanged();
}

void ImageSurface::SetBackColor(const QColor& color)
{
    Surface::SetBackColor(color);
    Cls();
}

QPainter* ImageSurface::painter()
{
    if (image_.isNull())
        return nullptr;
    if (!painter_) {
        painter_.emplace(&image_);
        // Steps give twips: at 15 twips per pixel, 1500 lands on pixel 100.
        painter_->scale(1.0 / twipsPerPixel_, 1.0 / twipsPerPixel_);
    }
    return &*painter_;
}

void ImageSurface::painted()
{
    painter_.reset();
    imageChanged();
}

void ImageSurface::clearPage(const QColor& color)
{
    painter_.reset();
    image_.fill(color);
    pageCleared(color);
    imageChanged();
}

void ImageSurface::startNewPage()
{
    painter_.reset();
    // The page is set aside before the fill below wipes it. The steps are moved out, and
    // pageCleared then empties the list for the next page.
    if (keepsPageDrawings_ && drawingComplete_)
        finishedPages_.append(Picture::Drawing(image_.size(), twipsPerPixel_, pageBackground_, std::move(pageSteps_)));
    else
        finishedPages_.append(Picture(image_.copy(), twipsPerPixel_));
    image_.fill(BackQColor());
    pageCleared(BackQColor());
    imageChanged();
}

// The current page is not added to finishedPages_; only startNewPage does that.
bool ImageSurface::endDocument(QString*)
{
    painter_.reset();
    return true;
}

void ImageSurface::abortDocument()
{
    painter_.reset();
    finishedPages_.clear();
}

QColor ImageSurface::pixelAt(const QPointF& twips) const
{
    // Truncation finds the pixel that holds the position: 29 twips at 15 per pixel is pixel 1.
    // Outside the image the colour returned is invalid.
    const QPoint pixel(int(twips.x() / twipsPerPixel_), int(twips.y() / twipsPerPixel_));
    if (!image_.valid(pixel))
        return {};
    return image_.pixelColor(pixel);
}

} // namespace printing
