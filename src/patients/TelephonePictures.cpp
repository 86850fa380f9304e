#include "patients/TelephonePictures.h"

#include <QPainter>
#include <QPainterPath>

QPixmap telephonePicture(bool offHook)
{
    constexpr int size = 32;
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // The body with its dial.
    const QColor body(40, 40, 40);
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(5, 17, 22, 13), 3, 3);
    painter.setBrush(QColor(210, 210, 210));
    painter.drawEllipse(QPointF(16, 23.5), 4, 4);

    // The handset: two ear pieces joined by a grip, resting on the body or lifted and tilted.
    painter.save();
    if (offHook) {
        painter.translate(16, 7);
        painter.rotate(-25);
        painter.translate(-16, -7);
        painter.translate(0, -4);
    }
    QPainterPath handset;
    handset.addRoundedRect(QRectF(3, 9, 26, 5), 2.5, 2.5);
    handset.addRoundedRect(QRectF(2, 11, 7, 6), 2, 2);
    handset.addRoundedRect(QRectF(23, 11, 7, 6), 2, 2);
    painter.setBrush(offHook ? QColor(200, 0, 0) : body);
    painter.drawPath(handset.simplified());
    painter.restore();
    return picture;
}
