/*
 * Shows a persistent image in a Qt widget and keeps that image as large as the area inside the
 * border. Drawing goes to the image through painter, imageChanged schedules a repaint, and
 * paintEvent copies the image to the screen. Mouse events take the reverse path, from widget
 * pixels through twips to the box's scale, before the signals go out.
 */
#include "platform/print/PictureBox.h"

#include "platform/print/PrintUnits.h"

#include <QMouseEvent>
#include <QPainter>

namespace printing {
namespace {

int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return PictureBox::LeftButton;
    case Qt::RightButton:
        return PictureBox::RightButton;
    case Qt::MiddleButton:
        return PictureBox::MiddleButton;
    default:
        return 0;
    }
}

// Combines the held buttons into one mask: left and middle together give 1 | 4 = 5, none gives 0.
int buttonsCode(Qt::MouseButtons buttons)
{
    int code = 0;
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (buttons & button)
            code |= buttonCode(button);
    return code;
}

int shiftCode(Qt::KeyboardModifiers modifiers)
{
    int code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= PictureBox::ShiftKey;
    if (modifiers & Qt::ControlModifier)
        code |= PictureBox::ControlKey;
    if (modifiers & Qt::AltModifier)
        code |= PictureBox::AltKey;
    return code;
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), ImageSurface(QSizeF(0, 0), twipsPerScreenPixel)
{
    setMouseTracking(true);
    // Qt no longer erases the widget before a repaint, so paintEvent has to cover every pixel
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    followWidgetSize();
}

PictureBox::~PictureBox() = default;

void PictureBox::SetAutoSize(bool on)
{
    autoSize_ = on;
    fitToPicture();
}

void PictureBox::SetBorderStyle(int style)
{
    borderStyle_ = style == 0 ? 0 : 1;
    followWidgetSize();
    update();
}

void PictureBox::SetPicture(const printing::Picture& picture)
{
    picture_ = picture;
    fitToPicture();
    Cls();
}

void PictureBox::SetSizeTwips(double width, double height)
{
    resize(qMax(0, qRound(width / twipsPerScreenPixel)), qMax(0, qRound(height / twipsPerScreenPixel)));
    const double edge = 2 * borderPixels() * twipsPerScreenPixel;
    // With a border, 17000 twips give a widget of 1133 pixels and a drawing of 16970 twips. Both
    // come to 1131 inner pixels, so followWidgetSize later leaves the exact size alone.
    resizeTwips(QSizeF(qMax(0.0, width - edge), qMax(0.0, height - edge)));
}

void PictureBox::SetPixelRatio(qreal ratio)
{
    if (ratio <= 0 || ratio == pixelRatio_)
        return;
    pixelRatio_ = ratio;
    // A ratio of 2 gives 7.5 twips per image pixel, so the same size in twips holds twice the
    // pixels each way.
    setTwipsPerPixel(twipsPerScreenPixel / ratio);
    followWidgetSize();
}

void PictureBox::fitToPicture()
{
    if (autoSize_ && !picture_.isNull())
        SetSizeTwips(picture_.Width(), picture_.Height());
}

void PictureBox::followWidgetSize()
{
    // A size given in twips (17000) is kept while the box has its whole pixels (1133).
    const QSize held(qRound(sizeTwips().width() / twipsPerScreenPixel),
                     qRound(sizeTwips().height() / twipsPerScreenPixel));
    const QSize drawing = drawingPixels();
    if (held != drawing)
        resizeTwips(QSizeF(drawing.width() * twipsPerScreenPixel, drawing.height() * twipsPerScreenPixel));
}

QSize PictureBox::drawingPixels() const
{
    const int edge = 2 * borderPixels();
    return QSize(qMax(0, width() - edge), qMax(0, height() - edge));
}

QPainter* PictureBox::painter()
{
    // A hidden box gets no resize events: take up its size before drawing.
    followWidgetSize();
    return ImageSurface::painter();
}

void PictureBox::clearPage(const QColor& color)
{
    followWidgetSize();
    ImageSurface::clearPage(color);
    if (!picture_.isNull())
        PaintPicture(picture_, ScaleLeft(), ScaleTop());
}

void PictureBox::imageChanged()
{
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    // Paint goes out before the image is fetched, so that what its handlers draw is part of this
    // repaint.
    if (!autoRedraw_)
        emit Paint();
    QPainter screen(this);
    screen.fillRect(rect(), BackQColor());
    // The image, of PixelRatio pixels per screen pixel, fills the drawing area.
    const QImage& drawing = image();
    screen.drawImage(QRectF(QPointF(borderPixels(), borderPixels()), QSizeF(drawing.size()) / pixelRatio_), drawing);
    if (borderStyle_ != 0) {
        screen.setPen(QPen(palette().color(QPalette::WindowText), 0));
        screen.setBrush(Qt::NoBrush);
        // The outline reaches one pixel beyond the rectangle's size, so without the -1 the right
        // and bottom lines would fall outside the widget.
        screen.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    followWidgetSize();
}

// Takes the border off first: with one, pixel 11 is 10 pixels or 150 twips into the drawing.
// Nothing is clamped, so a drag past the left edge gives negative twips.
QPointF PictureBox::scalePosition(const QPointF& pixels) const
{
    const QPointF inside = pixels - QPointF(borderPixels(), borderPixels());
    return fromTwips(inside * twipsPerScreenPixel);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    pressedInside_ = true;
    const QPointF at = scalePosition(event->position());
    emit MouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), at.x(), at.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = scalePosition(event->position());
    emit MouseMove(buttonsCode(event->buttons()), shiftCode(event->modifiers()), at.x(), at.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = scalePosition(event->position());
    emit MouseUp(buttonCode(event->button()), shiftCode(event->modifiers()), at.x(), at.y());
    // Worked out before the flag is cleared below. The flag lasts until no button is held, so
    // releasing the right button first still leaves a held left one able to click.
    const bool click = pressedInside_ && rect().contains(event->position().toPoint());
    if (event->buttons() == Qt::NoButton)
        pressedInside_ = false;
    if (click && event->button() == Qt::LeftButton)
        emit Click();
}

} // namespace printing
