/*
 * Draws afresh at each call into a transparent 32 by 32 image, the red bars after the disc because
 * later strokes cover earlier ones.
 */
#include "windowkit/ProgramIcon.h"

#include <QPainter>

QImage programIcon()
{
    constexpr int size = 32;
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 128), 1.5));
    painter.setBrush(Qt::white);
    // The inset of 1 leaves room for the outer 0.75 of the 1.5 wide rim.
    painter.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    // A red cross on the white disc.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 0, 0));
    painter.drawRect(QRectF(13, 6, 6, 20));
    painter.drawRect(QRectF(6, 13, 20, 6));
    return icon;
}
