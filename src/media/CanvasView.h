#pragma once

#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QWidget>

namespace media {

class DrawingCanvas;

// The drawing editor's view of its canvas: the picture reduced (or enlarged) to the view's size,
// the rubber bands that preview a frame or a line while it is dragged, and the mouse reported in
// the picture's own pixels. The reduced picture is kept and only the changed regions are reduced
// again, so a stroke on a large picture redraws a few pixels.
class CanvasView : public QWidget {
    Q_OBJECT

public:
    explicit CanvasView(DrawingCanvas& canvas, QWidget* parent = nullptr);

    // Screen pixels per picture pixel.
    double scale() const;
    QPointF toPicture(const QPointF& view) const;
    QPointF toView(const QPointF& picture) const;

    // The rubber frame `Shape1` and the rubber line `Line1`, in picture pixels.
    void showFrame(const QRectF& frame, bool dotted);
    void hideFrame();
    bool frameShown() const { return frameShown_; }
    QRectF frame() const { return frame_; }
    void showLine(const QLineF& line, int width, const QColor& colour);
    void hideLine();
    bool lineShown() const { return lineShown_; }

    // What the view shows of the canvas (for tests and the repaint).
    const QImage& shown() const { return shown_; }

signals:
    void MouseDown(int button, const QPointF& at);
    void MouseMove(int buttons, const QPointF& at);
    void MouseUp(int button, const QPointF& at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void canvasChanged(const QRect& region);
    void reduceAll();

    DrawingCanvas& canvas_;
    QImage shown_;
    QRectF frame_;
    bool frameShown_ = false;
    bool frameDotted_ = false;
    QLineF line_;
    int lineWidth_ = 1;
    QColor lineColour_;
    bool lineShown_ = false;
};

// The floating picture `pickopya`: a lifted or pasted part of the picture shown over the canvas
// in a dotted frame, dragged with the mouse until it is stamped.
class FloatingPicture : public QWidget {
    Q_OBJECT

public:
    explicit FloatingPicture(CanvasView& view);

    void setPicture(const QImage& picture, const QPoint& place);
    void place(const QPoint& topLeft);

signals:
    // Dropped with its top-left corner at a point of the picture.
    void moved(const QPoint& topLeft);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CanvasView& view_;
    QImage picture_;
    QPoint grab_;
    QPoint place_;
    bool dragging_ = false;
};

// Mouse buttons as the editor counts them: 1 left, 2 right, 4 middle.
int buttonMask(Qt::MouseButtons buttons);

} // namespace media
