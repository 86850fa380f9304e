/*
 * Paints a 16 x 16 tile in memory for a key, so no image file is needed.
 */
#include "mainwindow/MainPictures.h"

#include <QColor>
#include <QPainter>

QImage mainPicture(const QString& key)
{
    constexpr int size = 16;
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);

    // A hue from the key's characters: the same key always gives the same colour.
    uint hash = 0;
    // Unsigned overflow merely wraps, and the remainder keeps the hue within 0 to 359; "new" gives
    // 108960 % 360 = 240.
    for (QChar character : key)
        hash = hash * 31 + character.unicode();
    const QColor tile = QColor::fromHsv(static_cast<int>(hash % 360), 160, 200);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(tile);
    painter.setPen(tile.darker(150));
    // The half-pixel inset keeps the one-pixel outline inside the image.
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), 3, 3);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, key.left(1).toUpper());
    return picture;
}
