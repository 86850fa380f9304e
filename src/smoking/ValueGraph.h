#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace printing {
class Surface;
}

// The graph of one measure over an attempt's visits: one bar per visit that has the value, in
// the table's order, side by side without gaps, the value predicted for that visit as a red
// line across its bar, the visit's date at its foot, and on the panel the title, the caption
// of the date axis, the last visit's predicted value in red and the tallest bar's value in
// green. The same drawing serves the values window, its preview and its printout.
namespace smoking {

// One row of the values table as a graph reads it.
struct GraphRow {
    QDate date;
    QString value;     // the cell of the graph's column, as shown
    QString predicted; // the predicted text for the visit's date ("6" for CO)
};

struct GraphBar {
    double left = 0;
    double right = 0;
    double top = 0;       // y of the bar's top, millimetres from the plot's top
    double predicted = 0; // y of its red line
    QString date;         // "d.m.yy"
};

// Where everything of a graph stands, in the plot's millimetres (y from the top).
struct GraphLayout {
    int largest = 0;  // M: the scale's whole-number top, at four fifths of the plot
    double scale = 0; // millimetres per unit of the measure; 0 when M is 0
    double barWidth = 0;
    double bottom = 0; // the bars' foot: the plot's height, rounded
    std::vector<GraphBar> bars;
    QString predictedCaption; // the last drawn visit's predicted text
    double predictedY = 0;
    QString largestCaption; // the tallest bar's value text, the first of equal ones
    double largestY = 10000;
};

// The layout over a plot `width` x `height` millimetres. `measuredScaleOnly` (the CO graph)
// takes the scale from the measured values alone; the spirometry graphs also lend each visit's
// predicted value to it, a visit without the value included.
GraphLayout layoutGraph(const std::vector<GraphRow>& rows, bool measuredScaleOnly, double width, double height);

// Draws a graph: the bars, lines and dates on `plot` (cleared first, its scale set to
// millimetres), the captions on `panel` (cleared first, its scale millimetres), `plotLeft` the
// plot's left edge within the panel in millimetres. Returns the layout drawn.
GraphLayout drawGraph(printing::Surface& panel, printing::Surface& plot, const QString& title, const QString& dateCaption,
                      const std::vector<GraphRow>& rows, bool measuredScaleOnly, double plotLeft);

} // namespace smoking
