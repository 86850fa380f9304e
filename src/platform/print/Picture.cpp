#include "platform/print/Picture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>
#include <cmath>

namespace printing {
namespace {

constexpr double twipsPerInch = 1440.0;
constexpr double metresPerInch = 0.0254;
constexpr double screenTwipsPerPixel = 15.0; // 96 dpi

// Twips per pixel from a resolution in dots per metre; 96 dpi when it is missing or absurd.
double twipsPerPixelOf(int dotsPerMeter)
{
    // Files keep dots per metre as whole numbers: 96 dpi is stored as 3780 (96.012 dpi).
    const double dpi = std::round(dotsPerMeter * metresPerInch * 100) / 100;
    const double nearest = std::round(dpi);
    const double resolution = std::abs(dpi - nearest) < 0.05 ? nearest : dpi;
    if (resolution < 10 || resolution > 10000)
        return screenTwipsPerPixel;
    return twipsPerInch / resolution;
}

int dotsPerMeterOf(double twipsPerPixel)
{
    return qRound(twipsPerInch / twipsPerPixel / metresPerInch);
}

} // namespace

Picture::Picture(QImage image, double twipsPerPixel) : m_image(std::move(image))
{
    if (twipsPerPixel > 0) {
        m_twipsPerPixelX = m_twipsPerPixelY = twipsPerPixel;
    } else {
        m_twipsPerPixelX = twipsPerPixelOf(m_image.dotsPerMeterX());
        m_twipsPerPixelY = twipsPerPixelOf(m_image.dotsPerMeterY());
    }
}

Picture Picture::Load(const QString& path, QString* error)
{
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = QStringLiteral("File not found: %1").arg(path);
        return {};
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("Invalid picture: %1 (%2)").arg(path, reader.errorString());
        return {};
    }
    return Picture(std::move(image));
}

Picture Picture::FromWidget(QWidget& widget)
{
    const QPixmap pixmap = widget.grab();
    const double ratio = pixmap.devicePixelRatio() > 0 ? pixmap.devicePixelRatio() : 1.0;
    return Picture(pixmap.toImage(), screenTwipsPerPixel / ratio);
}

double Picture::Width() const
{
    return m_image.width() * m_twipsPerPixelX;
}

double Picture::Height() const
{
    return m_image.height() * m_twipsPerPixelY;
}

Picture Picture::Stretched(double widthTwips, double heightTwips) const
{
    if (isNull() || widthTwips <= 0 || heightTwips <= 0)
        return {};
    const int columns = qMax(1, qRound(widthTwips / m_twipsPerPixelX));
    const int rows = qMax(1, qRound(heightTwips / m_twipsPerPixelY));
    Picture stretched(m_image.scaled(columns, rows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Keep the asked natural size exactly, whatever the rounding to whole pixels.
    stretched.m_twipsPerPixelX = widthTwips / columns;
    stretched.m_twipsPerPixelY = heightTwips / rows;
    return stretched;
}

Picture Picture::Copy(const QRectF& twips) const
{
    if (isNull())
        return {};
    const QRect pixels(qFloor(twips.x() / m_twipsPerPixelX), qFloor(twips.y() / m_twipsPerPixelY),
                       qMax(1, qRound(twips.width() / m_twipsPerPixelX)),
                       qMax(1, qRound(twips.height() / m_twipsPerPixelY)));
    Picture part(m_image.copy(pixels));
    part.m_twipsPerPixelX = m_twipsPerPixelX;
    part.m_twipsPerPixelY = m_twipsPerPixelY;
    return part;
}

bool Picture::SaveBmp(const QString& path) const
{
    if (isNull())
        return false;
    QImage bitmap = m_image.hasAlphaChannel() ? m_image.convertToFormat(QImage::Format_ARGB32)
                                              : m_image.convertToFormat(QImage::Format_RGB32);
    bitmap.setDotsPerMeterX(dotsPerMeterOf(m_twipsPerPixelX));
    bitmap.setDotsPerMeterY(dotsPerMeterOf(m_twipsPerPixelY));
    return bitmap.save(path, "BMP");
}

} // namespace printing
