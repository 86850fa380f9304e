#include "platform/print/ImageSurface.h"

namespace printing {

ImageSurface::ImageSurface(const QSizeF& sizeTwips, double twipsPerPixel)
    : sizeTwips_(sizeTwips), twipsPerPixel_(twipsPerPixel > 0 ? twipsPerPixel : 15)
{
    image_ = QImage(pixelSize(sizeTwips), QImage::Format_RGB32);
    image_.fill(BackQColor());
    drawableAreaChanged();
}

ImageSurface::~ImageSurface() = default;

QSize ImageSurface::pixelSize(const QSizeF& twips) const
{
    return QSize(qMax(0, qRound(twips.width() / twipsPerPixel_)),
                 qMax(0, qRound(twips.height() / twipsPerPixel_)));
}

void ImageSurface::resizeTwips(const QSizeF& sizeTwips)
{
    painter_.reset();
    sizeTwips_ = sizeTwips;
    const QSize pixels = pixelSize(sizeTwips);
    if (pixels != image_.size()) {
        QImage resized(pixels, QImage::Format_RGB32);
        resized.fill(BackQColor());
        if (!image_.isNull() && !resized.isNull()) {
            QPainter copy(&resized);
            copy.drawImage(0, 0, image_);
        }
        image_ = resized;
    }
    drawableAreaChanged();
    imageChanged();
}

void ImageSurface::setImage(const QImage& image)
{
    painter_.reset();
    image_ = image.convertToFormat(QImage::Format_RGB32);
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
    imageChanged();
}

void ImageSurface::startNewPage()
{
    painter_.reset();
    finishedPages_.append(image_.copy());
    image_.fill(BackQColor());
    imageChanged();
}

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
    const QPoint pixel(int(twips.x() / twipsPerPixel_), int(twips.y() / twipsPerPixel_));
    if (!image_.valid(pixel))
        return {};
    return image_.pixelColor(pixel);
}

} // namespace printing
