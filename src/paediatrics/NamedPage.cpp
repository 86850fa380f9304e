/*
 * Prints the two heading lines from one fixed corner, leaving the surface with the given colour
 * and bold off.
 */
#include "paediatrics/NamedPage.h"

#include "platform/print/Surface.h"

namespace namedpage {

namespace {
constexpr double textLeft = 50 * twipsPerMillimetre;
constexpr double textTop = 35 * twipsPerMillimetre;
} // namespace

void printHeading(printing::Surface& surface, const QString& name, const QString& date, const QColor& colour)
{
    surface.SetCurrentX(textLeft);
    surface.SetCurrentY(textTop);
    surface.SetForeColor(colour);
    surface.SetFontBold(true);
    surface.Print(name);
    // Only the left edge is set again; the height follows from the first line.
    surface.SetCurrentX(textLeft);
    surface.SetFontBold(false);
    surface.Print(date);
}

} // namespace namedpage
