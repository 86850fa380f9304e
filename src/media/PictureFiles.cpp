#include "media/PictureFiles.h"

#include "platform/files/NativeNames.h"

#include <QFile>
#include <QImageReader>

namespace media {

namespace {

// The largest picture read whole: 1 GiB of 32-bit pixels (16384 x 16384). Qt's readers refuse
// more than 256 MB unless told otherwise, which a 10,000 x 10,000 photograph already needs.
constexpr qint64 wholePictureLimitMb = 1024;

// The allocation limit in megabytes that lets a picture of this size be read at 32 bits a
// pixel, never below Qt's own nor above the largest picture read whole.
int allocationLimitFor(QSize size)
{
    const qint64 needed = (qint64(size.width()) * size.height() * 4 >> 20) + 1;
    return int(qBound<qint64>(QImageReader::allocationLimit(), needed, wholePictureLimitMb));
}

} // namespace

printing::Picture readPicture(const QString& path, QSize bound, QString* error)
{
    if (path.trimmed().isEmpty()) {
        if (error)
            *error = QString();
        return {};
    }
    // Opened by the bytes of its name, which need not be UTF-8.
    QFile file;
    if (!files::openFile(file, path, QIODevice::ReadOnly, error))
        return {};
    QImageReader reader(&file);
    const QSize whole = reader.size();
    QSize target = whole;
    if (whole.isValid() && bound.isValid() && (whole.width() > bound.width() || whole.height() > bound.height()))
        target = whole.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    if (target != whole && target.isValid())
        reader.setScaledSize(target);
    else if (whole.isValid())
        reader.setAllocationLimit(allocationLimitFor(whole));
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
