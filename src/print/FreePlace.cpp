/*
 * Moves the print position clear of text already on the line, or down a line when there is no
 * room.
 */
#include "print/FreePlace.h"

#include "platform/print/Surface.h"

#include <algorithm>

void moveToFreePlace(printing::Surface& surface, double preferredX, double width)
{
    const double taken = surface.CurrentX();
    const double x = std::max(preferredX, taken + textGap);
    const double rightEdge = surface.widthToTwips(surface.ScaleWidth());
    // A free preferred X is taken even when the text overruns the edge, as a new line would give
    // no more room.
    if (x == preferredX || x + width <= rightEdge) {
        surface.SetCurrentX(x);
        return;
    }
    surface.Print();
    surface.SetCurrentX(preferredX);
}
