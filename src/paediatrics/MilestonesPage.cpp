/*
 * Draws the heading and then the grid's picture, stretched to the size given with the page and
 * placed by turning the shared millimetre offsets into twips.
 */
#include "paediatrics/MilestonesPage.h"

#include "paediatrics/NamedPage.h"
#include "platform/print/Picture.h"
#include "platform/print/Surface.h"
#include "print/PageDrawingScope.h"

void drawMilestonesPage(printing::Surface& surface, const MilestonesPage& page)
{
    PageDrawingScope scope(surface);
    namedpage::printHeading(surface, page.name, page.date, page.colour);
    // Without a picture the page carries its heading alone.
    if (!page.grid.isNull())
        surface.PaintPicture(printing::Picture(page.grid), namedpage::pictureLeftMillimetres * namedpage::twipsPerMillimetre,
                             namedpage::pictureTopMillimetres * namedpage::twipsPerMillimetre, page.gridWidthTwips,
                             page.gridHeightTwips);
}
