#pragma once

#include "growth/ReferenceChart.h"

#include <QPointF>
#include <QString>

// The read-out of a chart under the pointer: the cross-hair from the value axis and the age
// axis to the pointer, and the texts of the measure and the age there.
namespace growth {

struct ChartReading {
    QString valueText;
    QString ageText;
    // The cross-hair: the horizontal line from the value axis, the vertical one from the age
    // axis; a line shrunk to its start point is not seen.
    QPointF horizontalFrom;
    QPointF horizontalTo;
    QPointF verticalFrom;
    QPointF verticalTo;
};

// Reads the chart at (x, y), in millimetres of a surface `width` by `height` millimetres; the
// pointer may lie outside the surface while a button is held. The value is rounded down to
// the chart's step, the age counted in months and days (to 24 months) or years and months.
ChartReading readChart(ChartKind kind, double x, double y, double width, double height);

} // namespace growth
