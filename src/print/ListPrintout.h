#pragma once

#include "print/ReportFont.h"

#include <QColor>
#include <QList>
#include <QSizeF>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace controls {
class ListView;
class RowListView;
}
namespace printing {
class Surface;
}

// The printout of a list view, the same for every window that prints its result list: the
// head of the page by the window's template, the header line in bold and underlined, an empty
// line, one line per row, and the signature under templates 5 to 9. Positions are twips from
// the top left of the printable area:
//
//   title        a bold line under the head when the printout has one
//   head         nothing (list from Y 300), top space (from Y 2700), today's date at X 7000,
//                Y 2100 and/or the letterhead from the margin `solmarj` (list from Y 2700, or
//                under a letterhead taller than that)
//   columns      laid out by their content (see listColumns), headers and cells alike
//   rows         after a row whose line end leaves less than 300 twips to the bottom of the
//                page a new page begins at its top (nothing is repeated there); the list goes
//                on to its last row
//   signature    200 below the last row, its widest line ending at X 8000 in the print font,
//                in the signature font of the template chooser when one is stored
// Columns at a fixed step instead of by their content: the header of column i (from 0) at
// X 200 + step × i, its cells 100 twips further right; every header and cell cut to its first
// `characters` characters and to what its column holds before the next one. The preview page
// steps its columns by `previewStep`. A step with which the last column would run past the
// printable width shrinks so that the columns fill it.
struct ColumnSteps {
    double step = 0;
    double previewStep = 0;
    int characters = 0;
};

struct ListPrintout {
    QStringList headers;
    // Each row's cells in column order; a row shorter than the headers leaves the rest empty.
    QList<QStringList> rows;
    ReportFont font;
    int templateNumber = 0;
    // The last row (a totals row) in bold.
    bool lastRowBold = false;
    // A bold line above the header line (the day of a day list); none when empty.
    QString title;
    // The text colours of single cells, by row and column; a cell without one, or with an
    // invalid colour, is in the print font's colour.
    QList<QList<QColor>> cellColors;
    // Columns at fixed steps; without them, by their content (listColumns).
    std::optional<ColumnSteps> columnSteps;
    // A cell wider than its column goes on in the lines below, in its column (broken after a
    // blank where the line holds one), instead of being cut; the row takes the lines of its
    // tallest cell. For rows without colours of their own.
    bool wrapsLongTexts = false;
};

// Where one column of a list printout stands and how wide its texts may be.
struct ListColumn {
    double left = 0;
    double width = 0;
};

// The columns of a printout over a page whose printable area is `pageWidth` twips wide: from
// X 200, each as wide as its widest text (the header in bold, the totals row in bold when it
// is one), a gap between two. When they do not all fit before 200 twips from the right edge,
// the widest give way, down to one width they share, so a narrow column keeps its whole texts;
// a text wider than its column is cut to the characters that fit. A printout of fixed column
// steps has them at its steps (the headers' places; its cells stand 100 twips further right).
QList<ListColumn> listColumns(const ListPrintout& printout, double pageWidth);

// One line of a table in its columns at the current Y, each text cut to what its column holds
// in the surface's font; the line ends after the last column.
void drawListLine(printing::Surface& surface, const QStringList& texts, const QList<ListColumn>& columns);
// One cell of such a line: the text cut to what its column holds in the surface's font, at
// the column's left; the line ends after it when `lineEnd`.
void drawListCell(printing::Surface& surface, const QString& text, const ListColumn& column, bool lineEnd);

// The headers of a list view and its rows in the order shown, each row its text and its
// sub-items.
void takeListView(ListPrintout& printout, controls::ListView& list);
void takeListView(ListPrintout& printout, const controls::RowListView& list);

// The printout as the preview page lays it out: fixed column steps at their preview step.
ListPrintout previewedPrintout(const ListPrintout& printout);

// Draws the whole printout on a surface, its columns over the width of `page` (the printable
// area, in twips), breaking pages at its height.
void drawListPrintout(printing::Surface& surface, const ListPrintout& printout, QSizeF page);

// Print: under the hourglass over `window`, the printout on the program's printer and the end
// of the job; a job that cannot be ended (no printer, a file that cannot be written) is
// reported to the user.
void listPrintCommand(QWidget& window, const ListPrintout& printout);
// Preview: the same pages on the preview (one page in `frmprewive`, several in `frmpreview1`;
// fixed column steps at their preview step), modal over `window`, and the Print command when
// the user chose Print there.
void listPreviewCommand(QWidget& window, const ListPrintout& printout);

// The same two commands for a printout drawn by its own window: `draw` draws every page on a
// surface whose printable area is `page` twips.
using PagesDrawing = std::function<void(printing::Surface& surface, QSizeF page)>;
void pagesPrintCommand(QWidget& window, const PagesDrawing& draw);
void pagesPreviewCommand(QWidget& window, const PagesDrawing& draw);
// The same for a printout laid out otherwise on the preview page than on paper: `preview`
// draws the preview, `print` the pages the preview's Print prints.
void pagesPreviewCommand(QWidget& window, const PagesDrawing& preview, const PagesDrawing& print);
