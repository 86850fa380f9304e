#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Positions and sizes of the windows are given in twips: 1440 to the inch, so 15 twips
// are one pixel at 96 dots per inch. Qt lays widgets out in device-independent pixels,
// which are 96 to the inch, so the factor is fixed.
namespace controls {

inline constexpr int TwipsPerPixel = 15;

// Rounds to the nearest pixel, halves away from zero.
int twipsToPixels(double twips);
double pixelsToTwips(int pixels);

QRect twipsToPixels(int left, int top, int width, int height);
QSize twipsToPixels(QSize twips);
QPoint twipsToPixels(QPoint twips);

// Places a widget at a position and size in twips, relative to its parent.
void placeInTwips(QWidget* widget, int left, int top, int width, int height);

} // namespace controls
