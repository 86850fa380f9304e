#include "paediatrics/GrowthChartPage.h"

#include "growth/ChartMeasurements.h"
#include "paediatrics/NamedPage.h"
#include "platform/print/Surface.h"
#include "print/PageDrawingScope.h"

void drawGrowthChart(printing::Surface& surface, const GrowthChart& chart)
{
    growth::drawReferenceChart(surface, chart.sex, chart.kind);
    growth::drawMeasurements(surface, chart.points);
}

void drawGrowthChartPage(printing::Surface& surface, const GrowthChartPage& page)
{
    PageDrawingScope scope(surface);
    // The chart first: it clears what it is drawn on (a sheet is not cleared) and counts in
    // millimetres from its own top left corner.
    surface.SetScaleMode(printing::ScaleMode::Millimeters);
    surface.SetScaleLeft(-namedpage::pictureLeftMillimetres);
    surface.SetScaleTop(-namedpage::pictureTopMillimetres);
    drawGrowthChart(surface, page.chart);
    surface.SetScaleMode(printing::ScaleMode::Twips);
    namedpage::printHeading(surface, page.name, page.date, page.colour);
}
