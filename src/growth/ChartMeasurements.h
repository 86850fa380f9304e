#pragma once

#include "growth/ReferenceChart.h"

#include <QDate>
#include <QPointF>
#include <QString>
#include <vector>

namespace printing {
class Surface;
}

// A child's own measurements over a reference chart: one red dot for each growth record that
// has the chart's measure, joined in record order by a thin line.
namespace growth {

// One growth record as the growth record window lists it, its cells as texts.
struct MeasurementRow {
    QString date;
    QString weight; // grams
    QString height; // centimetres
    QString head;   // centimetres
};

// Why a record with the chart's measure stays off the chart.
enum class LeftOffReason { NotADate, NotANumber, OutsideTheChart };

struct LeftOffRow {
    int row = 0; // index in the records handed over
    LeftOffReason reason = LeftOffReason::NotANumber;
};

struct MeasurementPoints {
    std::vector<QPointF> points;     // in chart millimetres, in record order
    std::vector<LeftOffRow> leftOff; // records left off, for a note in the window
};

// The completed months from the birth date to a date: the calendar months between them, one
// less when the date's day of the month is smaller than the birth date's; negative before
// the birth.
int completedMonths(QDate birth, QDate date);

// The points of the records on a chart. A record without the chart's measure is passed over;
// on the charts to 24 months so is one of 25 months or more, which the charts to 18 years
// show. The age is taken to the day on the charts to 24 months (months of 30.416 days) and
// in completed months on the charts to 18 years. A record whose date or measure does not
// read, or whose age lies before the birth or past the end of the age axis, is left off the
// chart and reported, and the drawing goes on without it.
MeasurementPoints measurementPoints(ChartKind kind, QDate birth, const std::vector<MeasurementRow>& rows);

// Draws the points over what the surface shows: each a red dot 4 screen pixels (60 twips)
// across on any surface, so it keeps its size on paper, a line of one pixel to the next one
// drawn after it.
void drawMeasurements(printing::Surface& surface, const std::vector<QPointF>& points);

} // namespace growth
