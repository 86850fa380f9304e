#include "platform/controls/ImageList.h"

#include "platform/controls/ColorValue.h"

#include <QBitmap>

namespace controls {

ImageList::ImageList(QObject* parent) : QObject(parent), maskColor_(colorValue(192, 192, 192)) {}

bool ImageList::Add(const QString& key, const QImage& picture)
{
    if (key.isEmpty() || keys_.contains(key))
        return false;
    QPixmap pixmap = QPixmap::fromImage(picture);
    // A picture with its own transparency keeps every colour it has, silver too.
    const QColor mask = toQColor(maskColor_);
    if (mask.isValid() && !pixmap.isNull() && !picture.hasAlphaChannel())
        pixmap.setMask(pixmap.createMaskFromColor(mask, Qt::MaskInColor));
    keys_.append(key);
    pictures_.append(pixmap);
    return true;
}

QPixmap ImageList::Picture(const QString& key) const
{
    return Picture(Index(key));
}

QPixmap ImageList::Picture(int index) const
{
    return pictures_.value(index - 1);
}

QIcon ImageList::Icon(const QString& key) const
{
    const QPixmap picture = Picture(key);
    return picture.isNull() ? QIcon() : QIcon(picture);
}

void ImageList::Clear()
{
    keys_.clear();
    pictures_.clear();
}

} // namespace controls
