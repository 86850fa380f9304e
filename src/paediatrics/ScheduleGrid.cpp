/*
 * Copies texts between a platform grid and plain rows, one way each; colours, fonts and alignment
 * do not travel with them.
 */
#include "paediatrics/ScheduleGrid.h"

#include "platform/controls/Grid.h"

namespace vaccination {

GridRows gridRows(const controls::Grid& grid)
{
    GridRows rows;
    rows.reserve(grid.Rows());
    for (int row = 0; row < grid.Rows(); ++row) {
        QStringList cells;
        cells.reserve(grid.Cols());
        for (int column = 0; column < grid.Cols(); ++column)
            cells.append(grid.TextMatrix(row, column));
        rows.append(cells);
    }
    return rows;
}

void showGridRows(controls::Grid& grid, const GridRows& rows)
{
    // Without a row there is no width to take, so the grid stays as it was.
    if (rows.isEmpty())
        return;
    grid.setCols(static_cast<int>(rows.first().size()));
    grid.setRows(static_cast<int>(rows.size()));
    // The first row sets the width: longer rows are cut to it, shorter ones leave their last cells
    // unwritten.
    for (int row = 0; row < grid.Rows(); ++row)
        for (int column = 0; column < grid.Cols() && column < rows[row].size(); ++column)
            grid.setTextMatrix(row, column, rows[row][column]);
}

} // namespace vaccination
