#pragma once

#include "platform/print/Picture.h"

#include <QFrame>
#include <QImage>

namespace printing {

// An image control: a picture in a box with a single-line border. With Stretch off the box
// takes the natural size of its picture; with Stretch on the picture is drawn scaled into
// the box, whatever its proportions. Sizes are kept in twips with their fractions (a box of
// 562.5 twips), the control itself taking the nearest whole pixels.
class ImageBox : public QFrame {
    Q_OBJECT

public:
    explicit ImageBox(QWidget* parent = nullptr);

    const printing::Picture& Picture() const { return picture_; }
    // A null picture empties the box, which keeps its size.
    void SetPicture(const printing::Picture& picture);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);

    double WidthTwips() const { return widthTwips_; }
    double HeightTwips() const { return heightTwips_; }
    void SetSizeTwips(double width, double height);

    // A text the window keeps with the box (a picture slot keeps its file's path).
    QString Tag() const { return tag_; }
    void SetTag(const QString& tag) { tag_ = tag; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void takeNaturalSize();
    const QImage& shownImage(const QSize& size);

    printing::Picture picture_;
    bool stretch_ = false;
    double widthTwips_ = 0;
    double heightTwips_ = 0;
    QString tag_;
    QImage shown_; // the picture at the size it was last drawn
};

// A picture reduced (or enlarged) to a size, smoothly; a large reduction is made in two
// steps so that a photograph of many megapixels shrinks quickly.
QImage scaledPicture(const QImage& image, const QSize& size);

} // namespace printing
