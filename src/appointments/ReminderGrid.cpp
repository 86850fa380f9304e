/*
 * Lays out and fills a reminder grid from a list of column descriptions. The same columns must be
 * given to both functions, since layout takes their titles and widths and filling calls their
 * `text` functions. Each row carries its reminder's id, which `currentReminderId` reads back for
 * the selected row.
 */
#include "appointments/ReminderGrid.h"

#include "platform/controls/Grid.h"

namespace {

constexpr std::int32_t windowTextColour = std::int32_t(0x80000008);

} // namespace

void layOutReminderGrid(controls::Grid& grid, const QList<ReminderColumn>& columns)
{
    // The fixed row is given up before the grid shrinks to one row, and row 0 is made the header
    // again afterwards.
    grid.setFixedRows(0);
    grid.setRows(1);
    grid.setCols(int(columns.size()));
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    for (int column = 0; column < int(columns.size()); ++column) {
        grid.setTextMatrix(0, column, columns.at(column).title);
        grid.setColWidth(column, columns.at(column).width);
    }
}

void fillReminderGrid(controls::Grid& grid, const QList<ReminderColumn>& columns,
                      const QList<CallReminder>& list)
{
    grid.setRows(int(list.size()) + 1);
    for (int line = 1; line <= int(list.size()); ++line) {
        const CallReminder& reminder = list.at(line - 1);
        grid.setRowData(line, std::int32_t(reminder.id));
        grid.setRow(line);
        for (int column = 0; column < int(columns.size()); ++column) {
            grid.setTextMatrix(line, column, columns.at(column).text(reminder));
            // The colour call names no cell and works on the current one, so row and column must
            // be set before it.
            grid.setCol(column);
            grid.setCellForeColor(reminder.called() ? calledColour : windowTextColour);
        }
    }
    // A long name, subject or outcome widens its column, the grid scrolling sideways to it.
    grid.setWidensColumnsToTexts(true);
    if (!list.isEmpty()) {
        // Colouring has left the current cell at the end of the last row; this puts it back on the
        // first reminder.
        grid.setRow(1);
        grid.setCol(0);
    }
}

qint64 currentReminderId(const controls::Grid& grid)
{
    if (grid.Rows() <= 1 || grid.Row() < 1)
        return 0;
    return grid.RowData(grid.Row());
}
