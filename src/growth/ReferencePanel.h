#pragma once

#include "growth/ReferenceBrackets.h"

#include <QString>

namespace printing {
class Surface;
}

// The reference panel of the growth record: a small table of the reference values at the two
// tabulated ages around a child's age, drawn in millimetres on a picture box (or any surface
// of the drawing model). Row labels and captions take their words from the language texts at
// the moment of drawing.
namespace growth {

// The panel box as the growth record window loads it: millimetre scale, the system highlight
// colour for lines and text, a regular font of 8 points.
void setUpReferencePanel(printing::Surface& box);

// Clears the box and draws the frame, the headings and the bracket of the table that holds the
// age; an age outside every bracket leaves the frame and headings alone. The titled brackets
// of the girls' table from 2 to 18 years leave the box black at 8 points, as they find it for
// every later drawing.
void drawReferencePanel(printing::Surface& box, Sex sex, ReferenceTable table, int ageInMonths);

// The four drawings of the growth record window, one for each sex and table.
void KızNormaller(printing::Surface& box, int ageInMonths);
void KızNormaller18(printing::Surface& box, int ageInMonths);
void ErkekNormaller(printing::Surface& box, int ageInMonths);
void ErkekNormaller18(printing::Surface& box, int ageInMonths);

// The drawing the growth record window chooses for a child: the boys' drawings for a boy, the
// girls' for every other child; the table by the age in months.
void drawReferencePanelFor(printing::Surface& box, Sex sex, int ageInMonths);

// A caption with its language keys replaced by their texts.
QString referenceCaption(const char* caption);

} // namespace growth
