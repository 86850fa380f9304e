#pragma once

class QTextDocument;

namespace printing {
class Surface;
}

namespace richtext {

// Draws a document onto a drawing surface as the box lays it out: lines broken at the given
// width, each paragraph aligned and indented as it says, each run in its own font and
// colour, pictures at their size. The document's top left is the surface's current
// position; afterwards the position is below the last line.
void printDocument(const QTextDocument& document, printing::Surface& surface, double widthTwips);

} // namespace richtext
