#pragma once

#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QWidget;

namespace printing {

// A picture as the windows hold one: pixels plus a natural size in twips, taken from the
// image's resolution (96 dpi when the file gives none).
class Picture {
public:
    Picture() = default;
    // The picture of an image; twipsPerPixel 0 takes the image's own resolution.
    explicit Picture(QImage image, double twipsPerPixel = 0);

    // Loads BMP, JPEG, PNG, GIF or ICO; of a file holding several images (an icon's sizes)
    // the largest of its first kMaxImagesRead. A missing or unreadable file gives a null
    // picture and, when asked, the file and the reason in the system's own words, which the
    // caller shows after its own.
    static Picture Load(const QString& path, QString* error = nullptr);
    static constexpr int kMaxImagesRead = 64;
    // A window or control as it looks on screen, children included, at 15 twips a pixel.
    static Picture FromWidget(QWidget& widget);

    // One drawing on a painter whose coordinates are twips.
    using DrawingStep = std::function<void(QPainter&)>;
    // A picture kept as its drawing: a page of `pixels` filled with `background` and the
    // steps painted on it in order, each with a painter of its own. Its pixels are made the
    // first time they are asked for, and kept (copies share them).
    static Picture Drawing(QSize pixels, double twipsPerPixel, const QColor& background,
                           std::vector<DrawingStep> steps);
    // Whether the picture is still a drawing whose pixels have not been made.
    bool isUnmadeDrawing() const;

    bool isNull() const;
    const QImage& image() const;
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
    struct Drawn;
    QSize pixelSize() const;

    QImage image_;
    std::shared_ptr<Drawn> drawn_;
    double twipsPerPixelX_ = 15;
    double twipsPerPixelY_ = 15;
};

} // namespace printing
