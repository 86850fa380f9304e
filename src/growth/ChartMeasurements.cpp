/*
 * Turns growth records into chart points and draws them as joined dots. measurementPoints picks
 * the cell that belongs to the chart, works out the age and either adds a point, reports the
 * record as left off or passes over it silently. drawMeasurements then needs only the finished
 * points, in the order they were produced.
 */
#include "growth/ChartMeasurements.h"

#include "core/TypedNumber.h"
#include "platform/print/Surface.h"
#include "platform/runtime/DateText.h"

#include <QColor>

namespace growth {
namespace {

constexpr double daysPerMonth = 30.416;
constexpr int lastInfantMonth = 24;
// The age axis ends at 24 units: months on the infant charts, years on the others.
constexpr double axisEnd = 24;

const QColor dotColor(255, 0, 0);
// A dot is 4 pixels of a screen across, 60 twips, on every surface: a width counted in the
// device's own pixels would shrink to a speck at a printer's resolution.
constexpr double dotRadiusTwips = 30;
const QColor joinColor(255, 150, 100);

bool infantChart(ChartKind kind)
{
    return kind == ChartKind::Weight24 || kind == ChartKind::Length24 || kind == ChartKind::Head24;
}

const QString& measureText(ChartKind kind, const MeasurementRow& row)
{
    switch (kind) {
    case ChartKind::Weight24:
    case ChartKind::Weight18:
        return row.weight;
    case ChartKind::Length24:
    case ChartKind::Height18:
        return row.height;
    case ChartKind::Head24:
        return row.head;
    }
    return row.weight;
}

} // namespace

int completedMonths(QDate birth, QDate date)
{
    // The day test takes back a month that is not yet full: 31 January to 28 February gives 1 - 1
    // = 0, and to 1 March 2 - 1 = 1. One day before the birth already gives -1.
    int months = (date.year() - birth.year()) * 12 + date.month() - birth.month();
    if (date.day() < birth.day())
        --months;
    return months;
}

MeasurementPoints measurementPoints(ChartKind kind, QDate birth, const std::vector<MeasurementRow>& rows)
{
    MeasurementPoints result;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const MeasurementRow& row = rows[index];
        const QString& text = measureText(kind, row);
        // This test comes before the date is read, so a record without the measure is not reported
        // even if its date is unreadable.
        if (text.isEmpty())
            continue;
        const int rowIndex = static_cast<int>(index);
        const std::optional<QDate> date = basic::parseDay(row.date);
        if (!date || !date->isValid()) {
            result.leftOff.push_back({rowIndex, LeftOffReason::NotADate});
            continue;
        }
        const int months = completedMonths(birth, *date);
        // Older records leave before their value is read, so an unreadable value among them is not
        // reported on an infant chart.
        if (infantChart(kind) && months > lastInfantMonth)
            continue;
        const std::optional<double> value = readTypedNumber(text);
        if (!value) {
            result.leftOff.push_back({rowIndex, LeftOffReason::NotANumber});
            continue;
        }
        // With 46 days since the birth and one completed month, an infant chart gets 46 / 30.416 =
        // 1.51 months, an 18-year chart 1 / 12 = 0.083 years.
        const double age = infantChart(kind) ? static_cast<double>(birth.daysTo(*date)) / daysPerMonth
                                             : static_cast<double>(months) / 12;
        if (age < 0 || (!infantChart(kind) && age > axisEnd)) {
            result.leftOff.push_back({rowIndex, LeftOffReason::OutsideTheChart});
            continue;
        }
        result.points.push_back(chartPoint(kind, age, *value));
    }
    return result;
}

void drawMeasurements(printing::Surface& surface, const std::vector<QPointF>& points)
{
    // The fill style and colour are kept so that they can be put back after the last dot.
    const printing::FillStyle fillStyle = surface.FillStyle();
    const qint32 fillColor = surface.FillColor();
    surface.SetDrawWidth(1);
    surface.SetFillStyle(printing::FillStyle::Solid);
    surface.SetFillColor(dotColor);
    const double radius = surface.widthFromTwips(dotRadiusTwips);
    for (std::size_t index = 0; index < points.size(); ++index) {
        surface.Circle(points[index], radius, dotColor);
        // The line is drawn before the next dot, which then covers its end. The last point has no
        // line.
        if (index + 1 < points.size())
            surface.Line(points[index], points[index + 1], joinColor);
    }
    surface.SetFillStyle(fillStyle);
    surface.SetFillColor(fillColor);
}

} // namespace growth
