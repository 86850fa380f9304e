/*
 * Keeps keys and pictures in two parallel lists, where the same position belongs to the same
 * entry, so Add() and Clear() change both together. Lookups by key go through Index() to a
 * position counted from 1.
 */
#include "platform/controls/ImageList.h"

#include "platform/controls/ColorValue.h"

#include <QBitmap>

namespace controls {

ImageList::ImageList(QObject* parent) : QObject(parent), m_maskColor(colorValue(192, 192, 192)) {}

bool ImageList::Add(const QString& key, const QImage& picture)
{
    if (key.isEmpty() || m_keys.contains(key))
        return false;
    QPixmap pixmap = QPixmap::fromImage(picture);
    // A picture with its own transparency keeps every colour it has, silver too.
    const QColor mask = toQColor(m_maskColor);
    // The mask is fixed at this moment; a later mask colour leaves stored pictures alone.
    if (mask.isValid() && !pixmap.isNull() && !picture.hasAlphaChannel())
        pixmap.setMask(pixmap.createMaskFromColor(mask, Qt::MaskInColor));
    m_keys.append(key);
    m_pictures.append(pixmap);
    return true;
}

QPixmap ImageList::Picture(const QString& key) const
{
    return Picture(Index(key));
}

QPixmap ImageList::Picture(int index) const
{
    // An absent key has Index() 0, so -1 is looked up and value() returns a null pixmap.
    return m_pictures.value(index - 1);
}

QIcon ImageList::Icon(const QString& key) const
{
    const QPixmap picture = Picture(key);
    return picture.isNull() ? QIcon() : QIcon(picture);
}

void ImageList::Clear()
{
    m_keys.clear();
    m_pictures.clear();
}

} // namespace controls
