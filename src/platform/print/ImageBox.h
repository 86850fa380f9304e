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

    const printing::Picture& Picture() const { return m_picture; }
    // A null picture empties the box, which keeps its size.
    void SetPicture(const printing::Picture& picture);
    bool Stretch() const { return m_stretch; }
    void SetStretch(bool on);

    double WidthTwips() const { return m_widthTwips; }
    double HeightTwips() const { return m_heightTwips; }
    void SetSizeTwips(double width, double height);

    // A text the window keeps with the box (a picture slot keeps its file's path).
    QString Tag() const { return m_tag; }
    void SetTag(const QString& tag) { m_tag = tag; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void takeNaturalSize();
    const QImage& shownImage(const QSize& size);

    printing::Picture m_picture;
    bool m_stretch = false;
    double m_widthTwips = 0;
    double m_heightTwips = 0;
    QString m_tag;
    QImage m_shown; // the picture at the size it was last drawn
};

// A picture reduced (or enlarged) to a size, smoothly; a large reduction is made in two
// steps so that a photograph of many megapixels shrinks quickly.
QImage scaledPicture(const QImage& image, const QSize& size);

} // namespace printing
