/*
 * Keeps pictures as image resources of a QTextDocument and gets them back as file bytes. The
 * resource name links the two: an image format carries it, and pictureBytes and copyPictures look
 * the resource up by it. Pictures are held as encoded bytes and placeholders as a QImage, so
 * reading back has to handle several forms.
 */
#include "platform/richtext/RtfPicture.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSizeF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <algorithm>

namespace richtext {

// Looks at the leading signature alone, so a picture cut off later still gets its type; whether it
// decodes is found out only by loading it.
BlipType blipTypeOf(const QByteArray& data)
{
    if (data.startsWith("\x89PNG\r\n\x1a\n"))
        return BlipType::Png;
    if (data.startsWith("\xff\xd8\xff"))
        return BlipType::Jpeg;
    return BlipType::None;
}

QImage placeholderPicture(double widthTwips, double heightTwips, const QString& kind)
{
    constexpr double twipsPerPixel = 15.0;
    // Drawn at most at the size it is shown, and within kPlaceholderPixels: the box shows it
    // scaled to its size.
    QSizeF shown(std::max(widthTwips / twipsPerPixel, 1.0), std::max(heightTwips / twipsPerPixel, 1.0));
    // 7200 x 2880 twips are 480 x 192 pixels, scaled to 256 x 102.4 and drawn as 256 x 102.
    if (shown.width() > kPlaceholderPixels || shown.height() > kPlaceholderPixels)
        shown.scale(kPlaceholderPixels, kPlaceholderPixels, Qt::KeepAspectRatio);
    // Scaling can leave a thin side below one pixel, and a QImage without width or height is null:
    // 14400 x 15 twips become 256 x 0.27, drawn as 256 x 8.
    const int width = std::max(static_cast<int>(shown.width()), 8);
    const int height = std::max(static_cast<int>(shown.height()), 8);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(224, 224, 224));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(96, 96, 96), 1, Qt::DashLine));
    // A one-pixel outline reaches one pixel beyond the given size, hence the - 1 that keeps the
    // right and bottom edges inside.
    painter.drawRect(0, 0, width - 1, height - 1);
    painter.drawLine(0, 0, width - 1, height - 1);
    painter.drawLine(0, height - 1, width - 1, 0);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, width, height), Qt::AlignCenter, kind);
    painter.end();
    return image;
}

QString addPlaceholder(QTextDocument& document, double widthTwips, double heightTwips, const QString& kind)
{
    const QImage image = placeholderPicture(widthTwips, heightTwips, kind);
    // Named by what it shows, as the pictures are by their bytes.
    const QString name = QStringLiteral("rtfpict:placeholder:%1x%2:").arg(image.width()).arg(image.height()) +
                         QString::fromLatin1(QUrl::toPercentEncoding(kind));
    // The name holds the drawn size, so 7200 x 2880 and 14400 x 5760 twips, both drawn as 256 x
    // 102, share one resource if their kind is the same.
    if (!document.resource(QTextDocument::ImageResource, QUrl(name)).isValid())
        document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    return name;
}

QString pictureResourceName(const QByteArray& data)
{
    return QStringLiteral("rtfpict:") +
           QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex());
}

QString addPicture(QTextDocument& document, const QByteArray& data)
{
    const QString name = pictureResourceName(data);
    // The same bytes added again get the same name and replace an equal resource, so no check is
    // needed.
    document.addResource(QTextDocument::ImageResource, QUrl(name), data);
    return name;
}

QByteArray pictureBytes(const QTextDocument& document, const QTextImageFormat& format)
{
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(format.name()));
    QImage image;
    switch (resource.userType()) {
    case QMetaType::QByteArray: {
        const QByteArray data = resource.toByteArray();
        // PNG and JPEG bytes leave unchanged; another format that Qt can load is encoded as PNG
        // below.
        if (blipTypeOf(data) != BlipType::None)
            return data;
        image.loadFromData(data);
        break;
    }
    case QMetaType::QImage:
        image = resource.value<QImage>();
        break;
    case QMetaType::QPixmap:
        image = resource.value<QPixmap>().toImage();
        break;
    default:
        break;
    }
    // Null when the name has no resource, the resource is of another type, or its bytes do not
    // decode.
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

void copyPictures(const QTextDocument& from, QTextDocument& to)
{
    // Walks the text of `to`, so its image formats must be in place before the call.
    for (QTextBlock block = to.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QUrl url(format.toImageFormat().name());
            const QVariant resource = from.resource(QTextDocument::ImageResource, url);
            if (resource.isValid())
                to.addResource(QTextDocument::ImageResource, url, resource);
        }
    }
}

} // namespace richtext
