/*
 * Draws the statement list from top to bottom: title and date, the header row, then the rows,
 * starting a new page with the header row repeated whenever the room runs out. The columns are
 * worked out once from the header and all rows before any row is drawn, so they keep their places
 * on every page. Bold and colour change from cell to cell and return to the report font's after
 * each line.
 */
#include "accounts/StatementPrintout.h"

#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/print/Surface.h"
#include "platform/runtime/DateText.h"
#include "print/ListPrintout.h"
#include "print/PageDrawingScope.h"

namespace accounts {

namespace {

constexpr double headLeft = 500;
constexpr double headTop = 300;
// A row whose line end leaves less than this to the bottom of the page ends the page.
constexpr double rowRoom = 300;

QStringList texts(const QList<StatementCell>& cells)
{
    QStringList list;
    for (const StatementCell& cell : cells)
        list << cell.text;
    return list;
}

// One line of cells in their columns, each in its own weight and colour.
void drawLine(printing::Surface& surface, const QList<StatementCell>& cells, const QList<ListColumn>& columns,
              const printing::FontStyle& font, std::int32_t color)
{
    // Runs over the columns, not the cells: a short row is filled up with empty cells, and cells
    // beyond the last column are not drawn.
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const StatementCell cell = i < cells.size() ? cells.at(i) : StatementCell{};
        surface.SetFontBold(cell.bold);
        surface.SetForeColor(cell.color != 0 ? cell.color : color);
        drawListCell(surface, cell.text, columns.at(i), i + 1 == columns.size());
    }
    surface.SetFontBold(font.bold);
    surface.SetForeColor(color);
}

} // namespace

void drawStatementPrintout(printing::Surface& surface, const StatementPrintout& printout, QSizeF page)
{
    PageDrawingScope scope(surface);
    applyReportFont(surface, printout.font);
    // Read back from the surface after the report font is applied, since drawLine returns to these
    // values after each line.
    const printing::FontStyle font = surface.Font();
    const std::int32_t color = surface.ForeColor();

    surface.SetCurrentX(headLeft);
    surface.SetCurrentY(headTop);
    surface.SetFontBold(true);
    surface.Print(printout.title);
    surface.SetFontBold(false);
    surface.SetCurrentX(headLeft);
    surface.Print(dilmetni(QStringLiteral("dokumtarihi")) + QStringLiteral(" : ") +
                  basic::shortDateText(basic::Date()));
    surface.Print();
    surface.SetFontBold(font.bold);

    // The columns are laid out over the page by their texts, so the amounts print whole.
    ListPrintout list;
    list.headers = texts(printout.header);
    for (const QList<StatementCell>& row : printout.rows)
        list.rows << texts(row);
    list.font = printout.font;
    const QList<ListColumn> columns = listColumns(list, page.width());

    drawLine(surface, printout.header, columns, font, color);
    int pageNumber = 1;
    // The room is tested after a row is drawn, so a page holds at least one row, and the last row
    // never opens a page with nothing but a header. On a page 16000 twips high, a row ending at
    // 15699 lets the next one follow; one ending at 15700 starts a new page.
    for (qsizetype row = 0; row < printout.rows.size(); ++row) {
        drawLine(surface, printout.rows.at(row), columns, font, color);
        if (row + 1 == printout.rows.size() || surface.CurrentY() + rowRoom < page.height())
            continue;
        surface.NewPage();
        surface.SetCurrentX(headLeft);
        surface.SetCurrentY(headTop);
        surface.Print(QStringLiteral("- %1 -").arg(++pageNumber));
        drawLine(surface, printout.header, columns, font, color);
    }
}

} // namespace accounts
