/*
 * Prints a grid as a table in two passes: it first copies all cells into a list printout, then
 * draws them line by line. The column layout is worked out once from the whole table, so the
 * columns line up on every page.
 */
#include "recordkit/GridPageBody.h"

#include "platform/controls/Grid.h"
#include "platform/print/Surface.h"
#include "platform/print/TextMeasure.h"
#include "print/ListPrintout.h"
#include "print/ReportPage.h"

namespace recordkit {

void drawGridBody(ReportPage& page, const controls::Grid& grid)
{
    printing::Surface& surface = page.surface();
    const printing::FontStyle windowFont = page.windowFont().font;
    ListPrintout table;
    table.font = page.windowFont();
    for (int row = 0; row < grid.Rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid.Cols(); ++column)
            cells.append(grid.TextMatrix(row, column));
        if (row == 0)
            table.headers = cells;
        else
            table.rows.append(cells);
    }
    const QList<ListColumn> columns = listColumns(table, printerPageSize().width());
    for (int row = 0; row < grid.Rows(); ++row) {
        printing::FontStyle font = windowFont;
        if (row == 0) {
            font.bold = true;
            font.underline = true;
        }
        surface.SetFont(font);
        // Room is made before each line, as this may begin a new page; the font is set again
        // afterwards, so the line does not depend on what that left on the surface.
        page.ensureRoom(printing::TextMeasure::lineHeight(font));
        surface.SetFont(font);
        // Row 0 went to the headers, so grid row 1 is `table.rows` entry 0.
        drawListLine(surface, row == 0 ? table.headers : table.rows.at(row - 1), columns);
    }
    surface.SetFont(windowFont);
}

} // namespace recordkit
