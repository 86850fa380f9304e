/*
 * Measures contrast from linearised colour channels and picks a text colour by its worst case over
 * a list of ground colours. The list groundColours returns can serve as that ground: when it is
 * empty, readableTextColour keeps the wanted colour.
 */
#include "platform/controls/TextContrast.h"

#include <QHash>
#include <QImage>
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
    // 21 is the highest ratio there is, so any ground colour can only lower it.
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
    // On a tie black is taken; the result may still fall short of the asked contrast on a ground
    // with both dark and light colours.
    return leastContrast(black, ground) >= leastContrast(white, ground) ? black : white;
}

QList<QColor> groundColours(const QImage& picture, QRect area)
{
    // An area wholly outside the picture becomes empty, so neither loop runs and the result is
    // empty.
    area = area.intersected(picture.rect());
    QHash<QRgb, int> counts;
    QList<QColor> rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QHash<QRgb, int> row;
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[picture.pixel(x, y)];
            ++row[picture.pixel(x, y)];
        }
        QRgb most = 0;
        int mostCount = -1;
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            if (it.value() > mostCount) {
                most = it.key();
                mostCount = it.value();
            }
        if (mostCount > 0 && !rows.contains(QColor::fromRgb(most)))
            rows << QColor::fromRgb(most);
    }
    const int pixels = area.width() * area.height();
    // Of 100 pixels, one colour on 90 makes the ground plain; two stripe colours on 50 each do
    // not, and both are returned.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() * 10 >= pixels * 9)
            return {};
    return rows;
}

} // namespace controls
