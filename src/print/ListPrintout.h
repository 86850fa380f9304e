#pragma once

#include "print/ReportFont.h"

#include <QList>
#include <QStringList>

class QWidget;

namespace controls {
class ListView;
}
namespace printing {
class Surface;
}

// Where one column of a list printout stands: the X of its header, the X of its cells, and
// the width from which the number of characters printed of each of its texts is worked out.
struct ListColumn {
    double headerLeft = 0;
    double rowLeft = 0;
    double cutWidth = 0;
};

// The printout of a list view, the same for every window that prints its result list: the
// head of the page by the window's template, the header line in bold and underlined, an empty
// line, one line per row, and the signature under templates 5 to 9. Positions are twips from
// the top left of the printable area:
//
//   head         nothing (list from Y 300), top space (from Y 2700), today's date at X 7000,
//                Y 2100 and/or the letterhead from the margin `solmarj` (list from Y 2700)
//   header line  each header at its column's header X
//   rows         each cell at its column's row X; after a row whose line end leaves less than
//                300 twips to the bottom of the page a new page begins at its top (nothing is
//                repeated there); the list goes on to its last row
//   signature    200 below the last row, its widest line ending at X 8000 in the print font,
//                in the signature font of the template chooser when one is stored
//
// Every header and cell is cut to the characters that fit its column's cut width in the
// width of "m" (no mark shows the cut); the list's X positions do not follow the margin.
struct ListPrintout {
    QStringList headers;
    // Each row's cells in column order; a row shorter than the headers leaves the rest empty.
    QList<QStringList> rows;
    QList<ListColumn> columns;
    ReportFont font;
    int templateNumber = 0;
    // The last row (a totals row) in bold.
    bool lastRowBold = false;
};

// The columns of the search windows' lists: headers at 200 + 1800 x (column - 1), cells at
// 300 + 1800 x (column - 1), each cut to what 1800 twips hold.
QList<ListColumn> searchListColumns(int count);

// The headers of a list view and its rows in the order shown, each row its text and its
// sub-items.
void takeListView(ListPrintout& printout, controls::ListView& list);

// How many characters of a text a column of `cutWidth` twips prints: the width over that of
// "m" in the font, written in the regional number form and read back up to the first
// character that is not part of a number with a decimal point (so under a decimal comma the
// fraction is dropped), a half rounded to the even neighbour.
int cutLength(double cutWidth, const printing::FontStyle& font);

// Draws the whole printout on a surface, breaking pages `pageBottom` twips from the top.
void drawListPrintout(printing::Surface& surface, const ListPrintout& printout, double pageBottom);

// Print: under the hourglass over `window`, the printout on the program's printer and the end
// of the job; a job that cannot be ended (no printer, a file that cannot be written) is
// reported to the user.
void listPrintCommand(QWidget& window, const ListPrintout& printout);
// Preview: the same pages on the preview (one page in `frmprewive`, several in `frmpreview1`),
// modal over `window`, and the Print command when the user chose Print there.
void listPreviewCommand(QWidget& window, const ListPrintout& printout);
