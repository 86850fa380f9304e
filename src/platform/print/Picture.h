#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

class QWidget;

namespace printing {

// A picture as the windows hold one: pixels plus a natural size in twips, taken from the
// image's resolution (96 dpi when the file gives none).
class Picture {
public:
    Picture() = default;
    // The picture of an image; twipsPerPixel 0 takes the image's own resolution.
    explicit Picture(QImage image, double twipsPerPixel = 0);

    // Loads BMP, JPEG, PNG, GIF or ICO. A missing or unreadable file gives a null
    // picture and, when asked, the reason.
    static Picture Load(const QString& path, QString* error = nullptr);
    // A window or control as it looks on screen, children included, at 15 twips a pixel.
    static Picture FromWidget(QWidget& widget);

    bool isNull() const { return image_.isNull(); }
    const QImage& image() const { return image_; }
    // Natural size in twips.
    double Width() const;
    double Height() const;
    double twipsPerPixelX() const { return twipsPerPixelX_; }
    double twipsPerPixelY() const { return twipsPerPixelY_; }

    // A copy stretched to a new natural size in twips.
    Picture Stretched(double widthTwips, double heightTwips) const;
    // The part inside a rectangle given in twips of the natural size.
    Picture Copy(const QRectF& twips) const;
    // Writes the picture as a Windows bitmap; false when the file cannot be written.
    bool SaveBmp(const QString& path) const;

private:
    QImage image_;
    double twipsPerPixelX_ = 15;
    double twipsPerPixelY_ = 15;
};

} // namespace printing
