/*
 * Shows a picture in a framed widget, either at its natural size or scaled to the frame's inside.
 * Changing the picture or the stretch mode may resize the box, then asks for a repaint. Painting
 * draws a cached scaled copy, rebuilt when the wanted size differs.
 */
#include "platform/print/ImageBox.h"

#include "platform/print/PrintUnits.h"

#include <QPainter>

namespace printing {
namespace {

// Past this reduction a quick first step brings the picture to a few times the target size.
constexpr int quickStepFactor = 4;

int toPixels(double twips)
{
    return qMax(0, qRound(twips / twipsPerScreenPixel));
}

} // namespace

// For a 100 x 100 target the quick step gives 400 x 400 and runs when the source is over 800
// pixels on both sides: 4000 x 3000 takes it, 4000 x 700 goes straight to the smooth scaling. A
// null image or an empty size gives a null image.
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
    picture_ = picture;
    // shownImage compares sizes only, so without this a new picture drawn at the same size would
    // show the old one's pixels.
    shown_ = QImage();
    takeNaturalSize();
    update();
}

void ImageBox::SetStretch(bool on)
{
    stretch_ = on;
    takeNaturalSize();
    update();
}

void ImageBox::SetSizeTwips(double width, double height)
{
    widthTwips_ = qMax(0.0, width);
    heightTwips_ = qMax(0.0, height);
    resize(toPixels(widthTwips_), toPixels(heightTwips_));
    update();
}

void ImageBox::takeNaturalSize()
{
    if (!stretch_ && !picture_.isNull())
        SetSizeTwips(picture_.Width(), picture_.Height());
}

const QImage& ImageBox::shownImage(const QSize& size)
{
    if (shown_.size() != size)
        shown_ = scaledPicture(picture_.image(), size);
    return shown_;
}

void ImageBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (picture_.isNull())
        return;
    QPainter painter(this);
    const QRect inside = contentsRect();
    if (stretch_) {
        painter.drawImage(inside.topLeft(), shownImage(inside.size()));
        return;
    }
    const QSize natural(toPixels(picture_.Width()), toPixels(picture_.Height()));
    painter.drawImage(QRect(inside.topLeft(), natural), shownImage(natural));
}

} // namespace printing
