#pragma once

#include "platform/print/ImageSurface.h"

#include <QWidget>

namespace printing {

// A picture box: a control holding a persistent image that windows draw on through the
// surface model, in a scale of their choice (twips by default, millimetres, pixels or a
// user scale), and that repaints itself from that image. Mouse events report the position
// in the box's scale, also while a held button drags the pointer outside the box.
class PictureBox : public QWidget, public ImageSurface {
    Q_OBJECT

public:
    // Mouse buttons and shift keys as the mouse events report them.
    enum Button { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
    enum Shift { ShiftKey = 1, ControlKey = 2, AltKey = 4 };

    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // Keeps what is drawn across repaints (always so here); when off the box also raises
    // Paint before each repaint, for windows that draw in their Paint handler.
    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool on) { autoRedraw_ = on; }
    // The box takes the size of each picture given to it.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

    // The background picture: giving one (or a null picture, to clear it) replaces the
    // drawing with BackColor and the picture at the top left; Cls goes back to that.
    const printing::Picture& Picture() const { return picture_; }
    void SetPicture(const printing::Picture& picture);

    // The box's edge: 0 none, 1 a single line in the window-text colour. The line takes a
    // pixel on each side: the drawing (and its scale's origin) lies inside it.
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int style);

    // Places the box's size in twips (15 twips a pixel); works on hidden boxes too.
    void SetSizeTwips(double width, double height);

    // How many image pixels the box keeps per pixel of its size on screen: 1 by default; a
    // box shown on a high-density screen takes the screen's device pixel ratio, so what is
    // drawn on it shows sharp. Positions, sizes and mouse events stay in twips and screen
    // pixels as before; the drawing is cleared, so it is set before anything is drawn.
    qreal PixelRatio() const { return pixelRatio_; }
    void SetPixelRatio(qreal ratio);

signals:
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void Click();
    void Paint();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    void imageChanged() override;
    QPainter* painter() override;
    void clearPage(const QColor& color) override;

private:
    void followWidgetSize();
    int borderPixels() const { return borderStyle_ == 0 ? 0 : 1; }
    QSize drawingPixels() const;
    void fitToPicture();
    QPointF scalePosition(const QPointF& pixels) const;

    printing::Picture picture_;
    bool autoRedraw_ = true;
    bool autoSize_ = false;
    bool pressedInside_ = false;
    int borderStyle_ = 0;
    qreal pixelRatio_ = 1;
};

} // namespace printing
