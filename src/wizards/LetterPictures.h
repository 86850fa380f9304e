#pragma once

#include "platform/print/FontStyle.h"
#include "platform/richtext/WalkCharacter.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace printing {
class ImageSurface;
class Surface;
} // namespace printing

// The pictures of the letter wizard's half-scale page that are drawn rather than loaded, each
// at the letter's full size in twips (the page shows them at half): the date and the letter
// body. The address block is the layout designers' sample block (addressSampleImage).

// The date picture: `today` as the short date, in the address font, on a surface sized to it.
void drawDatePicture(printing::ImageSurface& surface, QDate today, const printing::FontStyle& font, qint32 color);

// The body picture on a surface that carries the address font: from the top, at
// `firstIndent`, the name line in that font when there is one; then the letter text
// character by character in its own fonts and colours, its lines those of the rich-text box,
// each at its paragraph's indent, as the print run prints them. No line starts below
// `stopBelow` (the surface's height): the rest of the letter is not drawn.
void drawLetterBodyPicture(printing::Surface& surface, const std::vector<richtext::WalkCharacter>& text,
                           const std::optional<QString>& nameLine, double firstIndent, double stopBelow);
