#pragma once

#include "platform/print/PrintUnits.h"

#include <QColor>
#include <QString>

namespace printing {
class Surface;
}

// The one-page printouts of a child's milestones and growth charts: the name line in bold and
// the date line below it, in the colour of the window's name label, at 50 mm from the left and
// 35 mm from the top; the picture below them at 35 mm from the left and 50 mm from the top.
// No letterhead, template or signature.
namespace namedpage {

using printing::twipsPerMillimetre;
constexpr double pictureLeftMillimetres = 35;
constexpr double pictureTopMillimetres = 50;

// The two lines; the surface counts in twips.
void printHeading(printing::Surface& surface, const QString& name, const QString& date, const QColor& colour);

} // namespace namedpage
