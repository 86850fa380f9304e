/*
 * Copies a grid's cells into a GridPrintout and draws that copy with either the paper or the
 * preview layout. takeGrid has to run first, since drawing uses only the copied texts, positions,
 * fonts and colours and not the grid itself. The print and preview commands pass drawing callbacks
 * to the shared list printing code, and both end in drawGridPrintout, which goes cell by cell
 * through drawCell.
 */
#include "print/GridPrintout.h"

#include "platform/controls/Grid.h"
#include "platform/print/Surface.h"
#include "platform/print/TextMeasure.h"
#include "platform/print/WinColor.h"
#include "print/ColumnText.h"
#include "print/ListPrintout.h"

#include <cmath>

namespace {

// Every cell stands this far right of its left edge on the grid.
constexpr double cellIndent = 400;
// Columns 0 to 2 are left-aligned; the others right-aligned.
constexpr int leftAlignedColumns = 3;

// Draws a cell whose text may take the room up to `right` (the next cell's text, a blank's
// width apart, or the page's edge): a text wider is cut with "…" there, a right-aligned one
// first losing its padding.
void drawCell(printing::Surface& surface, const GridPrintCell& cell, int column, int letterWidth,
              const GridPrintLayout& layout, qint32& previousBack, double right)
{
    // Starts from the surface's current font, so effects other than name, size and bold carry
    // over.
    printing::FontStyle font = surface.Font();
    font.name = cell.font.name;
    font.size = cell.font.size;
    font.bold = cell.font.bold;
    surface.SetFont(font);
    surface.SetForeColor(cell.textColour);
    surface.SetCurrentX(cell.left + cellIndent);
    // The comparison value starts at 0, so leading cells without a back colour of their own draw
    // no rule.
    if (cell.backColour != previousBack) {
        const double y = surface.CurrentY();
        surface.Line(QPointF(layout.ruleFrom, y), QPointF(layout.ruleTo, y), cell.textColour);
        // Drawing the rule can move the position, so both coordinates are put back before the text
        // is printed.
        surface.SetCurrentY(y);
        surface.SetCurrentX(cell.left + cellIndent);
    }
    // With this cell at 0 and the next at 1500, right is 1900 and the text starts at 400, which
    // leaves 1500 less one blank.
    const double room = right - (cell.left + cellIndent) - printing::TextMeasure::width(font, QStringLiteral(" "));
    if (column < leftAlignedColumns) {
        // Cut twice: first to the character count for the cell's width, then to the measured room,
        // as letters wider than "n" can still overrun.
        surface.Print(textCutToWidth(font, cell.text.left(fittingCharacters(cell.width, letterWidth)), room),
                      printing::PrintEnd::Stay);
    } else {
        const double textWidth = printing::TextMeasure::width(font, cell.text);
        // On paper "120" gets 5 leading spaces in a plain cell and 3 in a bold one. A text longer
        // than its field gives a negative count and gets none.
        qsizetype spaces = (cell.font.bold ? layout.boldField : layout.field) - cell.text.size();
        while (spaces > 0 && printing::TextMeasure::width(font, QString(spaces, u' ')) + textWidth > room)
            --spaces;
        if (spaces > 0)
            surface.Print(QString(spaces, u' '), printing::PrintEnd::Stay);
        // The padding just printed has moved the X, so its width is taken off the room.
        surface.Print(textCutToWidth(font, cell.text, room - (surface.CurrentX() - cell.left - cellIndent)),
                      printing::PrintEnd::Stay);
    }
    previousBack = cell.backColour;
}

} // namespace

GridPrintLayout gridPaperLayout()
{
    return {std::nullopt, 100, 8000, 8, 6};
}

GridPrintLayout gridPreviewLayout()
{
    return {500.0, 300, 6500, 6, 4};
}

GridPrintout takeGrid(controls::Grid& grid, const printing::FontStyle& windowFont)
{
    GridPrintout printout;
    // Rounded to whole twips because fittingCharacters divides by a whole number.
    printout.letterWidth = int(std::lround(printing::TextMeasure::width(windowFont, QStringLiteral("n"))));
    for (int row = 0; row < grid.Rows(); ++row) {
        // The grid's cell getters read the current cell, so row and column must be set before
        // anything is copied.
        grid.setRow(row);
        QList<GridPrintCell> cells;
        for (int column = 0; column < grid.Cols(); ++column) {
            grid.setCol(column);
            GridPrintCell cell;
            cell.text = grid.Text();
            cell.left = grid.CellLeft();
            cell.width = grid.CellWidth();
            cell.font.name = grid.CellFontName();
            cell.font.size = grid.CellFontSize();
            cell.font.bold = grid.CellFontBold();
            cell.textColour = printing::colorFromWin(grid.CellForeColor());
            cell.backColour = grid.CellBackColor();
            cells.append(cell);
        }
        printout.rows.append(cells);
    }
    return printout;
}

int fittingCharacters(double cellWidth, int letterWidth)
{
    // Guards the division below against a letter without width.
    if (letterWidth <= 0)
        return 0;
    // The width loses its fraction before the division: 1000.7 with a letter of 110 gives 9.
    return int(cellWidth) / letterWidth;
}

void drawGridPrintout(printing::Surface& surface, const GridPrintout& printout, const GridPrintLayout& layout)
{
    surface.SetScaleMode(printing::ScaleMode::Twips);
    if (layout.top)
        surface.SetCurrentY(*layout.top);
    surface.Print();
    // Declared outside the row loop, so a row's first cell is compared with the last cell of the
    // row above.
    qint32 previousBack = 0;
    const double pageRight = surface.widthToTwips(surface.ScaleWidth());
    for (const QList<GridPrintCell>& row : printout.rows) {
        for (qsizetype column = 0; column < row.size(); ++column) {
            // The limit is where the next cell's text starts, not its edge, because both cells are
            // indented alike. The last column may run to the page's edge.
            const double right = column + 1 < row.size() ? row.at(column + 1).left + cellIndent : pageRight;
            drawCell(surface, row.at(column), int(column), printout.letterWidth, layout, previousBack, right);
        }
        surface.Print();
    }
}

void gridPrintCommand(QWidget& window, const GridPrintout& printout)
{
    // The printout is captured by reference, so it must stay alive as long as the drawing can be
    // called.
    pagesPrintCommand(window, [&printout](printing::Surface& surface, QSizeF) {
        drawGridPrintout(surface, printout, gridPaperLayout());
    });
}

void gridPreviewCommand(QWidget& window, const GridPrintout& printout)
{
    pagesPreviewCommand(
        window,
        [&printout](printing::Surface& surface, QSizeF) { drawGridPrintout(surface, printout, gridPreviewLayout()); },
        [&printout](printing::Surface& surface, QSizeF) { drawGridPrintout(surface, printout, gridPaperLayout()); });
}
