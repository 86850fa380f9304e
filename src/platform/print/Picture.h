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

    bool isNull() const { return m_image.isNull(); }
    const QImage& image() const { return m_image; }
    // Natural size in twips.
    double Width() const;
    double Height() const;
    double twipsPerPixelX() const { return m_twipsPerPixelX; }
    double twipsPerPixelY() const { return m_twipsPerPixelY; }

    // A copy stretched to a new natural size in twips.
    Picture Stretched(double widthTwips, double heightTwips) const;
    // The part inside a rectangle given in twips of the natural size.
    Picture Copy(const QRectF& twips) const;
    // Writes the picture as a Windows bitmap; false when the file cannot be written.
    bool SaveBmp(const QString& path) const;

private:
    QImage m_image;
    double m_twipsPerPixelX = 15;
    double m_twipsPerPixelY = 15;
};

} // namespace printing
