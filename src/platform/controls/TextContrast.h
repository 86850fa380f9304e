#pragma once

#include <QColor>
#include <QList>
#include <QRect>

class QImage;

// How well a text colour stands out from the ground behind it, as the accessibility guidelines
// measure it: the ratio of the lighter colour's relative luminance to the darker's, each plus
// 0.05, from 1 (the same) to 21 (black on white).
namespace controls {

// Text that must be read at its ordinary size stands out by at least this much.
inline constexpr double readableContrast = 4.5;

double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& first, const QColor& second);

// The colour a text takes on a ground of several colours (a striped one): its own where it
// stands out from every one of them by `least`, otherwise black or white, whichever stands out
// more from the ground's colour it stands out least from.
QColor readableTextColour(const QColor& wanted, const QList<QColor>& ground, double least = readableContrast);

// The ground a text stands on in an area of a picture, in its pixels: nothing where one colour
// covers nine tenths of the area (plain ground), otherwise the colour each pixel row shows most
// (a stripe, a line of a grid, a band of a pattern), each once.
QList<QColor> groundColours(const QImage& picture, QRect area);

} // namespace controls
