#include "media/PictureFiles.h"

#include <QImageReader>

namespace media {

printing::Picture readPicture(const QString& path, QSize bound, QString* error)
{
    if (path.trimmed().isEmpty()) {
        if (error)
            *error = QString();
        return {};
    }
    QImageReader reader(path);
    const QSize whole = reader.size();
    QSize target = whole;
    if (whole.isValid() && bound.isValid() && (whole.width() > bound.width() || whole.height() > bound.height()))
        target = whole.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    if (target != whole && target.isValid())
        reader.setScaledSize(target);
    const QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = reader.errorString();
        return {};
    }
    // The natural size is that of the whole file, whatever size it was decoded at.
    const double scale = whole.isValid() && image.width() > 0 ? double(whole.width()) / image.width() : 1.0;
    return printing::Picture(image, twipsPerPixel * scale);
}

QSize pictureFileSize(const QString& path)
{
    return QImageReader(path).size();
}

} // namespace media
