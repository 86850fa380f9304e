#include "platform/controls/TextContrast.h"

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

double linear(double channel)
{
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double leastContrast(const QColor& text, const QList<QColor>& ground)
{
    double least = 21;
    for (const QColor& colour : ground)
        least = std::min(least, contrastRatio(text, colour));
    return least;
}

} // namespace

double relativeLuminance(const QColor& colour)
{
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrastRatio(const QColor& first, const QColor& second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableTextColour(const QColor& wanted, const QList<QColor>& ground, double least)
{
    if (ground.isEmpty() || leastContrast(wanted, ground) >= least)
        return wanted;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return leastContrast(black, ground) >= leastContrast(white, ground) ? black : white;
}

} // namespace controls
