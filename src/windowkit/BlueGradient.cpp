/*
 * Switches the box to pixels before measuring it, then draws row by row: firstBlue 100 gives blue
 * 100 at row 0 and 255 from row 155.
 */
#include "windowkit/BlueGradient.h"

#include "platform/print/PictureBox.h"

#include <QColor>
#include <QPointF>
#include <algorithm>

void paintBlueGradient(printing::PictureBox& box, int firstBlue)
{
    box.SetScaleMode(printing::ScaleMode::Pixels);
    const double width = box.ScaleWidth();
    const int lastRow = qRound(box.ScaleHeight());
    for (int y = 0; y <= lastRow; ++y)
        box.Line(QPointF(0, y), QPointF(width, y), QColor(0, 0, std::min(255, firstBlue + y)));
}
