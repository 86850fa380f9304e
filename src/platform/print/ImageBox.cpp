#include "platform/print/ImageBox.h"

#include <QPainter>

namespace printing {
namespace {

constexpr double twipsPerScreenPixel = 15.0;
// Past this reduction a quick first step brings the picture to a few times the target size.
constexpr int quickStepFactor = 4;

int toPixels(double twips)
{
    return qMax(0, qRound(twips / twipsPerScreenPixel));
}

} // namespace

QImage scaledPicture(const QImage& image, const QSize& size)
{
    if (image.isNull() || size.isEmpty())
        return {};
    QImage source = image;
    const QSize quick = size * quickStepFactor;
    if (source.width() > quick.width() * 2 && source.height() > quick.height() * 2)
        source = source.scaled(quick, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

ImageBox::ImageBox(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setLineWidth(1);
}

void ImageBox::SetPicture(const printing::Picture& picture)
{
    m_picture = picture;
    m_shown = QImage();
    takeNaturalSize();
    update();
}

void ImageBox::SetStretch(bool on)
{
    m_stretch = on;
    takeNaturalSize();
    update();
}

void ImageBox::SetSizeTwips(double width, double height)
{
    m_widthTwips = qMax(0.0, width);
    m_heightTwips = qMax(0.0, height);
    resize(toPixels(m_widthTwips), toPixels(m_heightTwips));
    update();
}

void ImageBox::takeNaturalSize()
{
    if (!m_stretch && !m_picture.isNull())
        SetSizeTwips(m_picture.Width(), m_picture.Height());
}

const QImage& ImageBox::shownImage(const QSize& size)
{
    if (m_shown.size() != size)
        m_shown = scaledPicture(m_picture.image(), size);
    return m_shown;
}

void ImageBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    const QRect inside = contentsRect();
    if (m_stretch) {
        painter.drawImage(inside.topLeft(), shownImage(inside.size()));
        return;
    }
    const QSize natural(toPixels(m_picture.Width()), toPixels(m_picture.Height()));
    painter.drawImage(QRect(inside.topLeft(), natural), shownImage(natural));
}

} // namespace printing
