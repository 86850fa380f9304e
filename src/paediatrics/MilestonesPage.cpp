#include "paediatrics/MilestonesPage.h"

#include "platform/print/Picture.h"
#include "platform/print/Surface.h"
#include "print/PageDrawingScope.h"

namespace {

// Places on the page, in twips: the text lines at 50 mm from the left and 35 mm from the top,
// the grid at 35 mm from the left and 50 mm from the top.
constexpr double twipsPerMillimetre = 1440.0 / 25.4;
constexpr double textLeft = 50 * twipsPerMillimetre;
constexpr double textTop = 35 * twipsPerMillimetre;
constexpr double gridLeft = 35 * twipsPerMillimetre;
constexpr double gridTop = 50 * twipsPerMillimetre;

} // namespace

void drawMilestonesPage(printing::Surface& surface, const MilestonesPage& page)
{
    PageDrawingScope scope(surface);
    surface.SetCurrentX(textLeft);
    surface.SetCurrentY(textTop);
    surface.SetForeColor(page.colour);
    surface.SetFontBold(true);
    surface.Print(page.name);
    surface.SetCurrentX(textLeft);
    surface.SetFontBold(false);
    surface.Print(page.date);
    if (!page.grid.isNull())
        surface.PaintPicture(printing::Picture(page.grid), gridLeft, gridTop, page.gridWidthTwips,
                             page.gridHeightTwips);
}
