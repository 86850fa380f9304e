#pragma once

namespace printing {
class Surface;
}

// The room kept between two texts that share a line when the later one has to give way.
inline constexpr double textGap = 240;

// Puts the position where a text of `width` twips, meant to stand at `preferredX` on the
// current line, stands clear of what the line holds already (which ends at the current X):
// at `preferredX` when that is free, else a gap right of what stands there, or, when that
// would pass the right edge of the drawable area, at `preferredX` on the next line.
void moveToFreePlace(printing::Surface& surface, double preferredX, double width);
