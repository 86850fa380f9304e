#pragma once

#include "platform/print/FontStyle.h"

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

class QWidget;

namespace controls {
class Grid;
}
namespace printing {
class Surface;
}

// The printout of a grid exactly as it stands: every cell of every row, the header row and
// fixed columns included, in the cell's own text, font and text colour, placed by the grid's
// column positions on screen. Nothing is added: no head, title, date, signature or page
// number. Positions are twips from the top left of the target.
//
// One empty line comes first, in the font the target holds. Then, row by row and cell by cell:
// the cell's font (name, size, bold) and text colour are set, X becomes the cell's left edge +
// 400; where the cell's back colour differs from the one before it (carried from row to row,
// none before the first cell) a rule runs along the top of the line in the cell's text colour;
// columns 0 to 2 are left-aligned, cut to the characters that fit the cell (its width divided
// by the width of "n" in the window's font), the others right-aligned by leading spaces in a
// field of characters. No text runs into the next cell's or past the page's edge: one wider
// than that room is cut with "…" inside it (a right-aligned one first gives up its padding). The line ends after the row's last cell, one line
// height of that cell's font lower. Rows that run past the bottom of the paper go on at the top
// of the next page, nothing repeated; on the one preview page they are not shown.
struct GridPrintCell {
    QString text;
    double left = 0;  // from the grid's left edge
    double width = 0;
    printing::FontStyle font; // name, size and bold of the cell; the other effects are not set
    QColor textColour{0, 0, 0};
    qint32 backColour = 0; // a Windows colour value; 0 when the cell has none of its own
};

struct GridPrintout {
    QList<QList<GridPrintCell>> rows; // row 0 is the header row
    // The width of "n" in the window's font, in whole twips.
    int letterWidth = 0;
};

// What tells the printout on paper from the one on the preview page.
struct GridPrintLayout {
    // Y of the first (empty) line; none where the target stands (the top of a new document).
    std::optional<double> top;
    double ruleFrom = 0;
    double ruleTo = 0;
    // The field of a right-aligned cell in characters, in a plain and in a bold cell.
    int field = 0;
    int boldField = 0;
};
// Paper: from the printer's position, rules from X 100 to 8000, fields of 8 and 6.
GridPrintLayout gridPaperLayout();
// The preview page: from Y 500, rules from X 300 to 6500, fields of 6 and 4.
GridPrintLayout gridPreviewLayout();

// Reads every cell of the grid, making each in turn the current cell (the grid is left on the
// last column of the last row), with the width of "n" in `windowFont`.
GridPrintout takeGrid(controls::Grid& grid, const printing::FontStyle& windowFont);

// The characters of a left-aligned cell that fit its width: the width divided by the letter's
// width, the remainder dropped; none when the letter has no width.
int fittingCharacters(double cellWidth, int letterWidth);

// Lays the printout onto a surface counting in twips.
void drawGridPrintout(printing::Surface& surface, const GridPrintout& printout, const GridPrintLayout& layout);

// Print: under the hourglass over `window`, the paper layout on the program's printer and the
// end of the document; a document that cannot be ended is reported to the user.
void gridPrintCommand(QWidget& window, const GridPrintout& printout);
// Preview: the preview layout on the one preview page, shown modally over `window`; the
// preview's Print prints the paper layout afresh.
void gridPreviewCommand(QWidget& window, const GridPrintout& printout);
