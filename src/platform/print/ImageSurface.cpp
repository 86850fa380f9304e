#include "platform/print/ImageSurface.h"

namespace printing {

ImageSurface::ImageSurface(const QSizeF& sizeTwips, double twipsPerPixel)
    : m_sizeTwips(sizeTwips), m_twipsPerPixel(twipsPerPixel > 0 ? twipsPerPixel : 15)
{
    m_image = QImage(pixelSize(sizeTwips), QImage::Format_RGB32);
    m_image.fill(BackQColor());
    drawableAreaChanged();
}

ImageSurface::~ImageSurface() = default;

QSize ImageSurface::pixelSize(const QSizeF& twips) const
{
    return QSize(qMax(0, qRound(twips.width() / m_twipsPerPixel)),
                 qMax(0, qRound(twips.height() / m_twipsPerPixel)));
}

void ImageSurface::resizeTwips(const QSizeF& sizeTwips)
{
    m_painter.reset();
    m_sizeTwips = sizeTwips;
    const QSize pixels = pixelSize(sizeTwips);
    if (pixels != m_image.size()) {
        QImage resized(pixels, QImage::Format_RGB32);
        resized.fill(BackQColor());
        if (!m_image.isNull() && !resized.isNull()) {
            QPainter copy(&resized);
            copy.drawImage(0, 0, m_image);
        }
        m_image = resized;
    }
    drawableAreaChanged();
    imageChanged();
}

void ImageSurface::setImage(const QImage& image)
{
    m_painter.reset();
    m_image = image.convertToFormat(QImage::Format_RGB32);
    m_sizeTwips = QSizeF(m_image.width() * m_twipsPerPixel, m_image.height() * m_twipsPerPixel);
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
    if (m_image.isNull())
        return nullptr;
    if (!m_painter) {
        m_painter.emplace(&m_image);
        m_painter->scale(1.0 / m_twipsPerPixel, 1.0 / m_twipsPerPixel);
    }
    return &*m_painter;
}

void ImageSurface::painted()
{
    m_painter.reset();
    imageChanged();
}

void ImageSurface::clearPage(const QColor& color)
{
    m_painter.reset();
    m_image.fill(color);
    imageChanged();
}

void ImageSurface::startNewPage()
{
    m_painter.reset();
    m_finishedPages.append(m_image.copy());
    m_image.fill(BackQColor());
    imageChanged();
}

bool ImageSurface::endDocument(QString*)
{
    m_painter.reset();
    return true;
}

void ImageSurface::abortDocument()
{
    m_painter.reset();
    m_finishedPages.clear();
}

QColor ImageSurface::pixelAt(const QPointF& twips) const
{
    const QPoint pixel(int(twips.x() / m_twipsPerPixel), int(twips.y() / m_twipsPerPixel));
    if (!m_image.valid(pixel))
        return {};
    return m_image.pixelColor(pixel);
}

} // namespace printing
