#include "platform/print/Picture.h"

#include "platform/files/NativeNames.h"

#include "platform/print/PrintUnits.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>

namespace printing {
namespace {

constexpr double metresPerInch = 0.0254;

// Twips per pixel from a resolution in dots per metre; 96 dpi when it is missing or absurd.
double twipsPerPixelOf(int dotsPerMeter)
{
    // Files keep dots per metre as whole numbers: 96 dpi is stored as 3780 (96.012 dpi).
    const double dpi = std::round(dotsPerMeter * metresPerInch * 100) / 100;
    const double nearest = std::round(dpi);
    const double resolution = std::abs(dpi - nearest) < 0.05 ? nearest : dpi;
    if (resolution < 10 || resolution > 10000)
        return twipsPerScreenPixel;
    return twipsPerInch / resolution;
}

int dotsPerMeterOf(double twipsPerPixel)
{
    return qRound(twipsPerInch / twipsPerPixel / metresPerInch);
}

} // namespace

Picture::Picture(QImage image, double twipsPerPixel) : image_(std::move(image))
{
    if (twipsPerPixel > 0) {
        twipsPerPixelX_ = twipsPerPixelY_ = twipsPerPixel;
    } else {
        twipsPerPixelX_ = twipsPerPixelOf(image_.dotsPerMeterX());
        twipsPerPixelY_ = twipsPerPixelOf(image_.dotsPerMeterY());
    }
}

// A drawing and, once asked for, its pixels.
struct Picture::Drawn {
    QSize pixels;
    QColor background;
    std::vector<DrawingStep> steps;
    std::optional<QImage> made;
};

Picture Picture::Drawing(QSize pixels, double twipsPerPixel, const QColor& background, std::vector<DrawingStep> steps)
{
    Picture picture;
    if (twipsPerPixel > 0)
        picture.twipsPerPixelX_ = picture.twipsPerPixelY_ = twipsPerPixel;
    picture.drawn_ = std::make_shared<Drawn>(Drawn{pixels, background, std::move(steps), std::nullopt});
    return picture;
}

bool Picture::isUnmadeDrawing() const
{
    return drawn_ && !drawn_->made;
}

bool Picture::isNull() const
{
    return drawn_ ? drawn_->pixels.isEmpty() : image_.isNull();
}

QSize Picture::pixelSize() const
{
    return drawn_ ? drawn_->pixels : image_.size();
}

const QImage& Picture::image() const
{
    if (!drawn_)
        return image_;
    Drawn& drawn = *drawn_;
    if (!drawn.made) {
        // Each step on a painter of its own, as a page image is painted while it is drawn.
        QImage page(drawn.pixels, QImage::Format_RGB32);
        page.fill(drawn.background);
        if (!page.isNull()) {
            for (const DrawingStep& step : drawn.steps) {
                QPainter painter(&page);
                painter.scale(1.0 / twipsPerPixelX_, 1.0 / twipsPerPixelY_);
                step(painter);
            }
        }
        drawn.made = std::move(page);
        drawn.steps.clear();
    }
    return *drawn.made;
}

Picture Picture::Load(const QString& path, QString* error)
{
    // Opened by the bytes of its name, which need not be UTF-8.
    QFile file;
    QString reason;
    if (!files::isFile(path) || !files::openFile(file, path, QIODevice::ReadOnly, &reason)) {
        if (error)
            *error = files::shownPath(path) + QStringLiteral(": ") +
                     (reason.isEmpty() ? QString::fromLocal8Bit(std::strerror(ENOENT)) : reason);
        return {};
    }
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    // A file of several images (an icon's sizes) gives its largest, the sharpest on paper.
    // Only its first kMaxImagesRead are looked at: icons hold a handful of sizes, and a file
    // that claims tens of thousands would hold up every opening.
    const int images = std::min(reader.imageCount(), kMaxImagesRead);
    for (int index = 1; !image.isNull() && index < images; ++index) {
        if (!reader.jumpToImage(index))
            break;
        const QImage next = reader.read();
        if (qint64(next.width()) * next.height() > qint64(image.width()) * image.height())
            image = next;
    }
    if (image.isNull()) {
        if (error)
            *error = path + QStringLiteral(": ") + reader.errorString();
        return {};
    }
    return Picture(std::move(image));
}

Picture Picture::FromWidget(QWidget& widget)
{
    const QPixmap pixmap = widget.grab();
    const double ratio = pixmap.devicePixelRatio() > 0 ? pixmap.devicePixelRatio() : 1.0;
    return Picture(pixmap.toImage(), twipsPerScreenPixel / ratio);
}

double Picture::Width() const
{
    return pixelSize().width() * twipsPerPixelX_;
}

double Picture::Height() const
{
    return pixelSize().height() * twipsPerPixelY_;
}

Picture Picture::Stretched(double widthTwips, double heightTwips) const
{
    if (isNull() || widthTwips <= 0 || heightTwips <= 0)
        return {};
    const int columns = qMax(1, qRound(widthTwips / twipsPerPixelX_));
    const int rows = qMax(1, qRound(heightTwips / twipsPerPixelY_));
    Picture stretched(image().scaled(columns, rows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Keep the asked natural size exactly, whatever the rounding to whole pixels.
    stretched.twipsPerPixelX_ = widthTwips / columns;
    stretched.twipsPerPixelY_ = heightTwips / rows;
    return stretched;
}

Picture Picture::Copy(const QRectF& twips) const
{
    if (isNull())
        return {};
    const QRect pixels(qFloor(twips.x() / twipsPerPixelX_), qFloor(twips.y() / twipsPerPixelY_),
                       qMax(1, qRound(twips.width() / twipsPerPixelX_)),
                       qMax(1, qRound(twips.height() / twipsPerPixelY_)));
    Picture part(image().copy(pixels));
    part.twipsPerPixelX_ = twipsPerPixelX_;
    part.twipsPerPixelY_ = twipsPerPixelY_;
    return part;
}

bool Picture::SaveBmp(const QString& path) const
{
    if (isNull())
        return false;
    const QImage& pixels = image();
    QImage bitmap = pixels.hasAlphaChannel() ? pixels.convertToFormat(QImage::Format_ARGB32)
                                             : pixels.convertToFormat(QImage::Format_RGB32);
    bitmap.setDotsPerMeterX(dotsPerMeterOf(twipsPerPixelX_));
    bitmap.setDotsPerMeterY(dotsPerMeterOf(twipsPerPixelY_));
    return bitmap.save(path, "BMP");
}

} // namespace printing
