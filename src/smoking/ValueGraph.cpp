/*
 * Turns the rows of one measure into a bar graph in two stages. layoutGraph only calculates: one
 * pass over the rows finds the scale and counts the bars, a second one places them. drawGraph
 * gives it the plot's size, paints bars, lines and dates on the plot, then writes the captions on
 * the panel from the same layout. Both surfaces are set to millimetres first, because the layout's
 * coordinates are in that unit.
 */
#include "smoking/ValueGraph.h"

#include "platform/controls/ColorValue.h"
#include "platform/print/Surface.h"
#include "smoking/SmokeValues.h"

#include <cmath>

namespace smoking {
namespace {

const QColor barGreen(0, 255, 0);
const QColor predictedRed(255, 0, 0);
const QColor captionGreen(0, 192, 0);

// A whole number with halves going to the even neighbour.
int roundHalfEven(double value)
{
    // In the default rounding mode nearbyint sends 2.5 to 2 and 3.5 to 4.
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

GraphLayout layoutGraph(const std::vector<GraphRow>& rows, bool measuredScaleOnly, double width, double height)
{
    GraphLayout layout;
    // Scale pass: M, and N the visits that have the value.
    int drawn = 0;
    for (const GraphRow& row : rows) {
        if (!measuredScaleOnly && leadingValue(row.predicted) > layout.largest)
            layout.largest = roundHalfEven(decimalValue(row.predicted));
        if (leadingValue(row.value) > layout.largest)
            layout.largest = roundHalfEven(decimalValue(row.value));
        // Has to be the same test as in the second pass: the bars fill the width exactly because
        // one is placed for each row counted here. Three values on 90 mm give 30 mm each.
        if (!row.value.isEmpty())
            ++drawn;
    }
    const double m = layout.largest;
    // A value equal to M reaches four fifths of the plot; without a scale everything lies
    // flat on the foot.
    layout.scale = m > 0 ? height / (m + m / 4) : 0;
    layout.barWidth = drawn > 0 ? width / drawn : 0;
    layout.bottom = roundHalfEven(height);

    int k = 0;
    for (const GraphRow& row : rows) {
        if (row.value.isEmpty())
            continue;
        ++k;
        GraphBar bar;
        bar.left = layout.barWidth * (k - 1);
        bar.right = layout.barWidth * k;
        // y grows downwards, hence the subtraction. With M = 4 and a height of 100 the scale is
        // 100 / 5 = 20, so a value of 4 has its top at y 20 and a value of 3 at y 40.
        bar.top = height - decimalValue(row.value) * layout.scale;
        bar.predicted = height - decimalValue(row.predicted) * layout.scale;
        bar.date = barDateText(row.date);
        if (bar.top < layout.largestY) {
            layout.largestY = bar.top;
            layout.largestCaption = row.value;
        }
        layout.predictedCaption = row.predicted;
        layout.predictedY = bar.predicted;
        layout.bars.push_back(bar);
    }
    return layout;
}

GraphLayout drawGraph(printing::Surface& panel, printing::Surface& plot, const QString& title, const QString& dateCaption,
                      const std::vector<GraphRow>& rows, bool measuredScaleOnly, double plotLeft)
{
    plot.SetScaleMode(printing::ScaleMode::Millimeters);
    plot.SetDrawWidth(3);
    plot.Cls();
    const double height = plot.ScaleHeight();
    const GraphLayout layout = layoutGraph(rows, measuredScaleOnly, plot.ScaleWidth(), height);

    for (const GraphBar& bar : layout.bars) {
        plot.SetFillStyle(printing::FillStyle::UpwardDiagonal);
        plot.SetFillColor(barGreen);
        plot.Line(QPointF(bar.left, bar.top), QPointF(bar.right, layout.bottom), barGreen, printing::LineShape::Box);
        plot.SetFillStyle(printing::FillStyle::Transparent);
        plot.Line(QPointF(bar.left, bar.predicted), QPointF(bar.right, bar.predicted), predictedRed);
        plot.SetForeColor(controls::SystemColor::Highlight);
        plot.SetCurrentX(bar.left);
        plot.SetCurrentY(height - 4);
        plot.Print(bar.date);
    }

    panel.SetScaleMode(printing::ScaleMode::Millimeters);
    panel.Cls();
    panel.SetForeColor(controls::SystemColor::Highlight);
    panel.SetFontBold(true);
    panel.SetCurrentX(3);
    panel.SetCurrentY(0);
    panel.Print(title);
    panel.SetCurrentX(plotLeft);
    // The plot's y values are used on the panel without an offset; only the horizontal position
    // gets one, plotLeft.
    panel.SetCurrentY(height + 1);
    panel.Print(dateCaption);
    panel.SetFontBold(false);
    // Without bars the captions are empty and largestY is still 10000, so there is nothing to
    // write.
    if (!layout.bars.empty()) {
        panel.SetForeColor(predictedRed);
        panel.SetCurrentX(4);
        panel.SetCurrentY(layout.predictedY);
        panel.Print(layout.predictedCaption);
        panel.SetForeColor(captionGreen);
        panel.SetCurrentX(4);
        panel.SetCurrentY(layout.largestY);
        panel.Print(layout.largestCaption);
    }
    return layout;
}

} // namespace smoking
