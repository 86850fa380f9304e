#pragma once

class QTextDocument;

namespace printing {
class Surface;
}

namespace richtext {

// Draws a document onto a drawing surface as the box lays it out: lines broken at the given
// width, each paragraph aligned and indented as it says, each run in its own font and
// colour, pictures at their size. The document's top left is the surface's current
// position; afterwards the position is below the last line, and the surface's font and
// colour are the caller's again. On a surface that breaks pages, a line that would pass
// the bottom starts a new page and the lines after it follow from its top.
void printDocument(const QTextDocument& document, printing::Surface& surface, double widthTwips);

} // namespace richtext
