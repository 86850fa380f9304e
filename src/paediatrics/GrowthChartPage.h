#pragma once

#include "growth/ReferenceChart.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <vector>

namespace printing {
class Surface;
}

// What a growth chart shows: the reference chart of a measure for the child's sex and the
// child's own points over it, in chart millimetres.
struct GrowthChart {
    growth::Sex sex = growth::Sex::Girl;
    growth::ChartKind kind = growth::ChartKind::Weight24;
    std::vector<QPointF> points;
};

// Draws the chart on a surface whose scale is the chart's millimetres: the chart window's
// picture box, the enlarged view (a user scale stretched over the box) or a page.
void drawGrowthChart(printing::Surface& surface, const GrowthChart& chart);

// The page of a growth chart: the name and date lines, then the chart at its size on the
// window, one chart millimetre to one millimetre of paper, drawn again on the page rather
// than copied as a picture, so it stays sharp at the printer's resolution.
struct GrowthChartPage {
    QString name;
    QString date;
    QColor colour;
    GrowthChart chart;
};

void drawGrowthChartPage(printing::Surface& surface, const GrowthChartPage& page);
