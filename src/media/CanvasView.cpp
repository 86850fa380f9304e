/*
 * Shows the picture of a `DrawingCanvas` stretched to the widget and reports the mouse in the
 * picture's coordinates. A copy already reduced to the view's size, `shown_`, is what gets
 * painted; a change on the canvas renews only the part it touches. The frame and the line are kept
 * in picture coordinates and drawn over the copy at each painting, so they never enter the
 * picture. `FloatingPicture` is a child widget dragged above the view, which announces where it
 * was dropped.
 */
#include "media/CanvasView.h"

#include "media/DrawingCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace media {

int buttonMask(Qt::MouseButtons buttons)
{
    // Left and right held together give 3; a button other than these three adds nothing.
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

// The canvas is held by reference and must outlive the view.
CanvasView::CanvasView(DrawingCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas)
{
    // Without tracking, `MouseMove` would come only while a button is held; with it, a free move
    // is reported with mask 0.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    connect(&canvas_, &DrawingCanvas::changed, this, &CanvasView::canvasChanged);
}

double CanvasView::scale() const
{
    const QSize picture = canvas_.size();
    if (picture.isEmpty() || width() == 0)
        return 1;
    // Taken from the width alone: a picture 800 wide in a view 400 wide gives 0.5.
    return double(width()) / picture.width();
}

QPointF CanvasView::toPicture(const QPointF& view) const
{
    const QSize picture = canvas_.size();
    if (picture.isEmpty() || width() == 0 || height() == 0)
        return view;
    // Each axis has its own ratio, since the picture is stretched without keeping its proportions.
    return {view.x() * picture.width() / width(), view.y() * picture.height() / height()};
}

QPointF CanvasView::toView(const QPointF& picture) const
{
    const QSize size = canvas_.size();
    if (size.isEmpty())
        return picture;
    return {picture.x() * width() / size.width(), picture.y() * height() / size.height()};
}

void CanvasView::reduceAll()
{
    const QImage& picture = canvas_.image();
    if (picture.isNull() || size().isEmpty()) {
        // A null copy differs in size from any view with an area, so the next change reduces the
        // whole picture.
        shown_ = QImage();
        return;
    }
    shown_ = picture.size() == size() ? picture.copy()
                                      : picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void CanvasView::canvasChanged(const QRect& region)
{
    // A null region stands for the whole picture.
    if (region.isNull() || shown_.size() != size()) {
        reduceAll();
        update();
        return;
    }
    // With 800 picture pixels on 400 view pixels, a region over columns 101 to 110 has edges 101
    // and 111, in the view 50.5 and 55.5; rounded outwards and widened by one for the smoothing,
    // columns 49 to 56 are renewed.
    const QImage& picture = canvas_.image();
    // The view's pixels that the region reaches, reduced again from the picture.
    const QRect target = QRectF(toView(region.topLeft()), toView(region.bottomRight() + QPoint(1, 1)))
                             .toAlignedRect()
                             .adjusted(-1, -1, 1, 1) &
                         shown_.rect();
    // Worked back from the rounded target, not from the region, or the renewed part would be
    // slightly shifted against its surroundings.
    const QRectF source(toPicture(target.topLeft()), toPicture(target.bottomRight() + QPoint(1, 1)));
    QPainter painter(&shown_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Replaces the old pixels; blending would let them show through translucent ones.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(target), picture, source);
    painter.end();
    update(target);
}

void CanvasView::showFrame(const QRectF& frame, bool dotted)
{
    frame_ = frame;
    frameDotted_ = dotted;
    frameShown_ = true;
    update();
}

void CanvasView::hideFrame()
{
    frameShown_ = false;
    update();
}

void CanvasView::showLine(const QLineF& line, int width, const QColor& colour)
{
    line_ = line;
    lineWidth_ = width;
    lineColour_ = colour;
    lineShown_ = true;
    update();
}

void CanvasView::hideLine()
{
    lineShown_ = false;
    update();
}

void CanvasView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    reduceAll();
}

void CanvasView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    if (!shown_.isNull())
        painter.drawImage(event->rect().topLeft(), shown_, event->rect());
    if (frameShown_) {
        painter.setPen(QPen(Qt::black, 1, frameDotted_ ? Qt::DotLine : Qt::SolidLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(toView(frame_.topLeft()), toView(frame_.bottomRight())));
    }
    if (lineShown_) {
        // The width is in view pixels and is not scaled with the picture.
        painter.setPen(QPen(lineColour_, lineWidth_));
        painter.drawLine(toView(line_.p1()), toView(line_.p2()));
    }
}

void CanvasView::mousePressEvent(QMouseEvent* event)
{
    // Press and release report the one button that changed, a move all those held.
    emit MouseDown(buttonMask(event->button()), toPicture(event->position()));
}

void CanvasView::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove(buttonMask(event->buttons()), toPicture(event->position()));
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(buttonMask(event->button()), toPicture(event->position()));
}

FloatingPicture::FloatingPicture(CanvasView& view) : QWidget(&view), view_(view)
{
    setCursor(Qt::SizeAllCursor);
    hide();
}

void FloatingPicture::setPicture(const QImage& picture, const QPoint& place)
{
    // Set before placing, which needs the picture's size.
    picture_ = picture;
    this->place(place);
    update();
}

void FloatingPicture::place(const QPoint& topLeft)
{
    place_ = topLeft;
    const QPointF from = view_.toView(topLeft);
    const QPointF to = view_.toView(topLeft + QPoint(picture_.width(), picture_.height()));
    setGeometry(QRectF(from, to).toAlignedRect());
}

void FloatingPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture_);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // One pixel less, as the outline would otherwise fall outside the right and bottom edges.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FloatingPicture::mousePressEvent(QMouseEvent* event)
{
    grab_ = event->position().toPoint();
    dragging_ = event->button() == Qt::LeftButton;
}

void FloatingPicture::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    // Positions are relative to this moving widget: grabbed at (10, 10) with the pointer now at
    // (15, 12), it moves by (5, 2) and the grabbed point is under the pointer again.
    move(pos() + event->position().toPoint() - grab_);
}

void FloatingPicture::mouseReleaseEvent(QMouseEvent*)
{
    if (!dragging_)
        return;
    dragging_ = false;
    // Dropped on the canvas: a place above or left of the canvas becomes its edge.
    const QPointF topLeft = view_.toPicture(pos());
    // In a view at half size, a drop at (-4, 30) is (-8, 60) in the picture and becomes (0, 60).
    const QPoint dropped(qMax(0, qRound(topLeft.x())), qMax(0, qRound(topLeft.y())));
    emit moved(dropped);
}

} // namespace media
