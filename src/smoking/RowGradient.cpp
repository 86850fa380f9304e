/*
 * Paints a box row by row with colours supplied by the caller.
 */
#include "smoking/RowGradient.h"

#include "platform/print/PictureBox.h"

namespace smoking {

void paintRowGradient(printing::PictureBox& box, const std::function<QColor(int y, int h)>& colourOfRow)
{
    box.SetScaleMode(printing::ScaleMode::Pixels);
    box.SetDrawWidth(1);
    const int h = int(box.ScaleHeight());
    const double w = box.ScaleWidth();
    // For h = 100 this asks for 101 colours; at h = 0 it still calls colourOfRow(0, 0).
    for (int y = 0; y <= h; ++y)
        box.Line(QPointF(0, y), QPointF(w, y), colourOfRow(y, h));
}

} // namespace smoking
