/*
 * Converts between twips and pixels, with each whole-number form going through the one rounding
 * function.
 */
#include "platform/controls/Twips.h"

#include <QWidget>
#include <cmath>

namespace controls {

int twipsToPixels(double twips)
{
    // The division is done in double: 22 twips (1.47) give 1 pixel, 23 (1.53) give 2.
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

double pixelsToTwips(int pixels)
{
    return static_cast<double>(pixels) * TwipsPerPixel;
}

QRect twipsToPixels(int left, int top, int width, int height)
{
    // Position and size are rounded separately, so left 8 and width 8 give 1 and 1.
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

QSize twipsToPixels(QSize twips)
{
    return QSize(twipsToPixels(twips.width()), twipsToPixels(twips.height()));
}

QPoint twipsToPixels(QPoint twips)
{
    return QPoint(twipsToPixels(twips.x()), twipsToPixels(twips.y()));
}

void placeInTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsToPixels(left, top, width, height));
}

} // namespace controls
