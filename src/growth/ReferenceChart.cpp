/*
 * Draws the growth charts by turning ages and measured values into millimetres. drawReferenceChart
 * takes the layout from chartFrame, draws grid, labels and captions, then sends each curve from
 * referenceCurve through chartPoint to drawCurve. The axis labels are placed through chartPoint as
 * well, and ageAt and valueAt invert it, so a change of scale has to be made in all three. Nothing
 * is kept between calls, but the order of surface calls matters: colour, bold state and current
 * position carry over from one to the next.
 */
#include "growth/ReferenceChart.h"

#include "growth/ChartCurves18.h"
#include "platform/print/Surface.h"

#include <QColor>

#include <algorithm>
#include <optional>

namespace growth {
namespace {

// One month or year takes 5 mm, so age 24 falls exactly on the right edge: 10 + 5 * 24 = 130.
constexpr double gridLeft = 10;
constexpr double gridRight = 130;
constexpr int lastMonth = 24;

const QColor fineGridColor(100, 255, 255);
const QColor coarseGridColor(153, 204, 255);
const QColor curveColor(51, 0, 153);
// The caption of the years axis, the same in every language.
const QString yearsCaption = QStringLiteral("Yaş ");

Measure measureOf(ChartKind kind)
{
    switch (kind) {
    case ChartKind::Weight24:
        return Measure::Weight;
    case ChartKind::Length24:
        return Measure::Height;
    case ChartKind::Head24:
        return Measure::Head;
    case ChartKind::Height18:
        return Measure::Height;
    case ChartKind::Weight18:
        return Measure::Weight;
    }
    return Measure::Weight;
}

// The X of a measure label steps left as its text gets longer.
double labelX(const QString& text)
{
    // Shorter numbers start further right so that their ends roughly line up: "40" at 5, "2000" at
    // 2, "14000" at 0.
    switch (text.size()) {
    case 2:
        return 5;
    case 3:
        return 3;
    case 4:
        return 2;
    default:
        return 0;
    }
}

// Labels every `step` from `first` to `last` in the table's unit, each printed 2 mm above its
// grid line, showing the value divided by `shownPer` (grams shown as kilograms).
std::vector<AxisLabel> labelsEvery(ChartKind kind, int first, int last, int step, std::optional<double> x = {},
                                   int shownPer = 1)
{
    std::vector<AxisLabel> labels;
    for (int value = first; value <= last; value += step) {
        const QString text = QString::number(value / shownPer);
        // The height comes from the undivided value, the text from the divided one: 10000 g on
        // Weight18 reads "10" and stands at 85 - 10 - 2 = 73.
        labels.push_back({text, QPointF(x.value_or(labelX(text)), chartPoint(kind, 0, value).y() - 2)});
    }
    return labels;
}

void drawGrid(printing::Surface& surface, double gridBottom, int step, const QColor& color)
{
    // Counting starts at the bottom left corner, so the 5 mm lines meet the whole ages and the
    // labelled values. Counting down from the top would shift them wherever gridBottom is not a
    // multiple of the step.
    for (int y = static_cast<int>(gridBottom); y >= 0; y -= step)
        surface.Line(QPointF(gridLeft, y), QPointF(gridRight, y), color);
    for (int x = static_cast<int>(gridLeft); x <= static_cast<int>(gridRight); x += step)
        surface.Line(QPointF(x, 0), QPointF(x, gridBottom), color);
}

void drawAgeLabels(printing::Surface& surface, double gridBottom)
{
    surface.SetCurrentY(gridBottom);
    for (int age = 0; age <= lastMonth; ++age) {
        // A single digit starts 0.5 mm left of its grid line and two digits 1 mm left: age 9 at
        // 54.5 for the line at 55, age 10 at 59 for the line at 60.
        surface.SetCurrentX((age < 10 ? 9.5 : 9) + 5 * age);
        surface.Print(QString::number(age), age == lastMonth ? printing::PrintEnd::NewLine : printing::PrintEnd::Stay);
    }
}

void printLine(printing::Surface& surface, const AxisLabel& label)
{
    surface.SetCurrentX(label.at.x());
    surface.SetCurrentY(label.at.y());
    surface.Print(label.text);
}

// A curve through its points, unbroken through the label point, where its label is printed.
void drawCurve(printing::Surface& surface, const std::vector<QPointF>& points, int labelIndex,
               const QString& label)
{
    const auto labelPoint = static_cast<std::size_t>(labelIndex);
    // At least one point must follow the label point. With index 13 a curve needs 15 points; a
    // shorter one is left out together with its label.
    if (points.size() <= labelPoint + 1)
        return;
    surface.Line(points[0], points[1]);
    for (std::size_t index = 2; index <= labelPoint; ++index)
        surface.LineTo(points[index]);
    // The label is printed at the current position, which the last segment left on the label
    // point. This needs a labelIndex of 1 or more, since the first segment already ends at
    // points[1].
    surface.Print(label);
    // Printing moves the current position, so the curve resumes with both ends given; LineTo here
    // would start from the label's text.
    surface.Line(points[labelPoint], points[labelPoint + 1]);
    for (std::size_t index = labelPoint + 2; index < points.size(); ++index)
        surface.LineTo(points[index]);
}

} // namespace

ChartFrame chartFrame(ChartKind kind)
{
    // The last number of each frame is an index into the curve, not an age. In quarter-year steps
    // from birth, 48 stands at 12 years and 32 at 8 years.
    switch (kind) {
    case ChartKind::Weight24:
        return {15, 85, 80, labelsEvery(kind, 2000, 16000, 2000), {QStringLiteral("gr"), QPointF(2, 2)}, {}, 13};
    case ChartKind::Length24:
        return {25, 65, 60, labelsEvery(kind, 40, 90, 10), {QStringLiteral("cm"), QPointF(2, 2)}, {}, 13};
    case ChartKind::Head24: {
        // Reversed to run from 51 at the top down to 32; the position travels with each label, so
        // only the printing order changes.
        std::vector<AxisLabel> labels = labelsEvery(kind, 32, 51, 1, 5);
        std::reverse(labels.begin(), labels.end());
        return {8.5, 105, 100, labels, {QStringLiteral("cm"), QPointF(1, 2)}, {}, 13};
    }
    case ChartKind::Height18:
        return {15, 85, 80, labelsEvery(kind, 40, 180, 20), {QStringLiteral("cm"), QPointF(2, 2)}, yearsCaption, 48};
    case ChartKind::Weight18:
        return {15, 90, 85, labelsEvery(kind, 10000, 80000, 10000, 5, 1000), {QStringLiteral("kg"), QPointF(1, 0)},
                yearsCaption, 32};
    }
    return {};
}

QPointF chartPoint(ChartKind kind, double age, double value)
{
    double y = 0;
    // Y grows downwards, so larger values get a smaller Y. Each offset puts the lowest value of
    // the axis on the frame's gridBottom: 2000 g gives 90 - 10 = 80, a head of 32 cm gives 260 -
    // 160 = 100.
    switch (kind) {
    case ChartKind::Weight24:
        y = 90 - value / 200;
        break;
    case ChartKind::Length24:
        y = 100 - value;
        break;
    case ChartKind::Head24:
        y = 260 - 5 * value;
        break;
    case ChartKind::Height18:
        y = 100 - value / 2;
        break;
    case ChartKind::Weight18:
        y = 85 - value / 1000;
        break;
    }
    // The drawing receives single-precision coordinates.
    return QPointF(static_cast<float>(gridLeft + 5 * age), static_cast<float>(y));
}

double ageAt(double x)
{
    return (x - gridLeft) / 5;
}

// Solves chartPoint's formulas for the value: Y 80 on Weight24 gives 200 * 10 = 2000 g. Positions
// outside the grid are not clamped, and a round trip is exact only to single precision.
double valueAt(ChartKind kind, double y)
{
    switch (kind) {
    case ChartKind::Weight24:
        return 200 * (90 - y);
    case ChartKind::Length24:
        return 100 - y;
    case ChartKind::Head24:
        return (260 - y) / 5;
    case ChartKind::Height18:
        return 2 * (100 - y);
    case ChartKind::Weight18:
        return 1000 * (85 - y);
    }
    return 0;
}

std::vector<CurvePoint> referenceCurve(Sex sex, ChartKind kind, Percentile percentile)
{
    std::vector<CurvePoint> curve;
    if (kind == ChartKind::Height18 || kind == ChartKind::Weight18) {
        for (const CurveRow& row : kind == ChartKind::Height18 ? heightCurves18(sex) : weightCurves18(sex))
            curve.push_back({row.years, row.value(percentile)});
        return curve;
    }
    for (const ReferencePoint& point : referencePoints(sex)) {
        // Stopping at the first later month relies on the reference points being in ascending
        // order of age.
        if (point.months > lastMonth)
            break;
        // A month without a value adds no point. The curve then runs straight across the gap, and
        // later points move down one index, which also counts for labelIndex.
        if (const auto value = point.number(measureOf(kind), percentile))
            curve.push_back({static_cast<double>(point.months), *value});
    }
    return curve;
}

void drawReferenceChart(printing::Surface& surface, Sex sex, ChartKind kind)
{
    const ChartFrame frame = chartFrame(kind);
    surface.Cls();
    surface.SetDrawWidth(1);
    // The fine grid goes first so that the coarse lines cover it at every fifth millimetre.
    drawGrid(surface, frame.gridBottom, 1, fineGridColor);
    drawGrid(surface, frame.gridBottom, 5, coarseGridColor);
    surface.SetForeColor(curveColor);
    for (const AxisLabel& label : frame.measureLabels)
        printLine(surface, label);
    surface.SetFontBold(false);
    drawAgeLabels(surface, frame.gridBottom);
    printLine(surface, frame.unitCaption);
    if (!frame.ageCaption.isEmpty())
        printLine(surface, {frame.ageCaption, QPointF(135, frame.gridBottom)});
    surface.SetFontBold(true);
    const std::pair<Percentile, const char*> curves[] = {
        {Percentile::P3, "%3"}, {Percentile::P50, "%50"}, {Percentile::P97, "%97"}};
    for (const auto& [percentile, label] : curves) {
        std::vector<QPointF> points;
        for (const CurvePoint& point : referenceCurve(sex, kind, percentile))
            points.push_back(chartPoint(kind, point.age, point.value));
        drawCurve(surface, points, frame.labelIndex, QString::fromUtf8(label));
    }
}

} // namespace growth
