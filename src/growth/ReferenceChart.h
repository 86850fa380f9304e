#pragma once

#include "growth/GrowthReferenceValues.h"

#include <QPointF>
#include <QString>
#include <vector>

namespace printing {
class Surface;
}

// The reference charts of growth: the 3rd, 50th and 97th percentile curves of weight, length
// and head circumference from birth to 24 months and of height and weight from birth to 18
// years, on a millimetre grid. One procedure draws
// every chart on any surface of the drawing model (the chart window's picture box, an enlarged
// view, a preview page or a printer), so what is printed is what is seen.
namespace growth {

// The charts from birth to 24 months count months along the age axis, those to 18 years years.
enum class ChartKind { Weight24, Length24, Head24, Height18, Weight18 };

// A label of the measure axis: its text and the top left where it is printed.
struct AxisLabel {
    QString text;
    QPointF at;
};

// What a chart's frame holds beside its curves.
struct ChartFrame {
    double top = 0;        // the picture box's top in the window, millimetres
    double height = 0;     // the picture box's height, millimetres
    double gridBottom = 0; // the Y of the grid's bottom edge; the grid spans X 10 to 130
    std::vector<AxisLabel> measureLabels;
    AxisLabel unitCaption;
    // The caption at the right end of the age axis; empty on the charts to 24 months.
    QString ageCaption;
    // The index of the curve point at which each curve's label stands.
    int labelIndex = 0;
};

ChartFrame chartFrame(ChartKind kind);

// The chart coordinate system: an age (months to 24 months, years to 18 years) and a value in
// the table's unit (grams or centimetres) to millimetres of the chart, and back.
QPointF chartPoint(ChartKind kind, double age, double value);
double ageAt(double x);
double valueAt(ChartKind kind, double y);

// One point of a percentile curve, in the chart's units.
struct CurvePoint {
    double age = 0;
    double value = 0;
};
// The points of one curve: every month to 24 months from the reference values, every quarter
// year to 18 years from the chart curves.
std::vector<CurvePoint> referenceCurve(Sex sex, ChartKind kind, Percentile percentile);

// Clears the surface and draws the grid, the axis labels, the unit caption and the three
// curves with their labels, in millimetres. The measure labels take the bold state the surface
// has; the chart leaves it bold, line width 1, in the curves' colour.
void drawReferenceChart(printing::Surface& surface, Sex sex, ChartKind kind);

} // namespace growth
