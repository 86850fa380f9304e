/*
 * Translates a pointer position on a growth chart into a cross-hair and two texts. readChart first
 * sets up the full lines and shortens those that would leave the chart, then has valueText and
 * ageText compute both readings and replaces or clears them where the pointer is out of range.
 */
#include "growth/ChartReadout.h"

#include "lang/dilmetni.h"
#include "platform/runtime/Numbers.h"

#include <cmath>

namespace growth {
namespace {

constexpr double valueAxisX = 10;
// The age axis stands 5 mm above the surface's bottom edge.
constexpr double ageAxisMargin = 5;

QString valueText(ChartKind kind, double y)
{
    double value = 0;
    QString unit;
    // Each scale is floored in its own step. At y = 50.25 the results are 7900 gr, 49.5 cm length,
    // 41.9 cm head, 34.7 kg and 99 cm height.
    switch (kind) {
    case ChartKind::Weight24:
        value = std::floor(180 - 2 * y) * 100;
        unit = QStringLiteral(" gr ");
        break;
    case ChartKind::Length24:
        value = std::floor(200 - 2 * y) / 2;
        unit = QStringLiteral(" cm ");
        break;
    case ChartKind::Head24:
        value = std::floor(520 - 2 * y) / 10;
        unit = QStringLiteral(" cm ");
        break;
    case ChartKind::Weight18:
        value = std::floor(850 - 10 * y) / 10;
        unit = QStringLiteral(" kg ");
        break;
    case ChartKind::Height18:
        value = std::floor(2 * (100 - y));
        unit = QStringLiteral(" cm ");
        break;
    }
    return basic::CStrSingle(value) + unit;
}

QString ageText(ChartKind kind, double x)
{
    const QString blank = QStringLiteral(" ");
    if (kind == ChartKind::Height18 || kind == ChartKind::Weight18) {
        // A month is 0.416 mm wide here: x = 40 gives 30 / 0.416 = 72.1, so 72 months, shown as 6
        // years and 0 months.
        const double total = std::floor((x - valueAxisX) / 0.416);
        const double years = std::floor(total / 12);
        const double months = total - 12 * years;
        return QString::number(years) + blank + dilmetni(QStringLiteral("yas")) + blank + QString::number(months) +
               blank + dilmetni(QStringLiteral("Ay"));
    }
    // A month is 5 mm wide: x = 32.5 gives 4.5, so 4 months and 15 days. The narrowing to float
    // affects the days: x = 13.5 gives a float just under 0.7 and so 20 days, where double
    // precision would give 21.
    const float fraction = static_cast<float>((x - valueAxisX) / 5);
    const double months = std::floor(fraction);
    const double days = std::floor(30 * (fraction - months));
    return QString::number(months) + blank + dilmetni(QStringLiteral("Ay")) + blank + QString::number(days) + blank +
           dilmetni(QStringLiteral("gun"));
}

} // namespace

ChartReading readChart(ChartKind kind, double x, double y, double width, double height)
{
    ChartReading reading;
    const double ageAxisY = height - ageAxisMargin;
    reading.horizontalFrom = QPointF(valueAxisX, y);
    reading.horizontalTo = QPointF(x, y);
    reading.verticalFrom = QPointF(x, ageAxisY);
    reading.verticalTo = QPointF(x, y);
    if (x < valueAxisX || y > ageAxisY) {
        reading.horizontalTo.setX(valueAxisX);
        reading.verticalTo.setY(ageAxisY);
    }
    if (x > width)
        reading.horizontalTo.setX(valueAxisX);
    if (y < -5)
        reading.verticalTo.setY(ageAxisY);

    // Both texts are computed for every position and corrected afterwards. The order of the
    // corrections matters: the test for y below the surface comes last, so it also clears the "0"
    // set left of the value axis.
    reading.valueText = valueText(kind, y);
    reading.ageText = ageText(kind, x);
    if (x < valueAxisX)
        reading.ageText = QStringLiteral("0");
    if (x > width)
        reading.ageText.clear();
    if (y < -10)
        reading.valueText.clear();
    if (y > height) {
        reading.valueText.clear();
        reading.ageText.clear();
    }
    return reading;
}

} // namespace growth
