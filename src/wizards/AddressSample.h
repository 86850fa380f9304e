#pragma once

#include <QImage>
#include <optional>

struct PersonAddress;
namespace printing {
struct FontStyle;
}

// The sample address block the layout designers show for the first chosen person, rendered in
// the address font at screen size: the salutation and "," on the first line at the left edge,
// then the name as stored (trailing "*" kept, plain weight) and the address lines at the
// indent, the salutation's width with its comma. The block is as wide as its widest line and,
// without a salutation, one blank line taller than its lines, measured with the name twice.
// A person not in the registry gives an empty image.
QImage addressSampleImage(const std::optional<PersonAddress>& address, const printing::FontStyle& font,
                          qint32 color);
