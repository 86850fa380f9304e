/*
 * Paints the pointer in code on a transparent pixmap, the handle and signs over the lens.
 */
#include "print/PreviewCursor.h"

#include <QPainter>
#include <QPixmap>

QCursor previewCursor()
{
    QPixmap glass(32, 32);
    glass.fill(Qt::transparent);
    QPainter painter(&glass);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(2, 2, 18, 18));
    painter.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(18, 18), QPointF(29, 29));
    painter.setPen(QPen(Qt::black, 1.5));
    // The plus above the minus.
    painter.drawLine(QPointF(7, 8), QPointF(15, 8));
    painter.drawLine(QPointF(11, 4), QPointF(11, 12));
    painter.drawLine(QPointF(7, 15), QPointF(15, 15));
    painter.end();
    // The hot spot is the centre of the lens: its circle starts at 2 and is 18 wide, so 2 + 9 =
    // 11.
    return QCursor(glass, 11, 11);
}
