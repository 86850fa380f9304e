#include "platform/controls/GridBatch.h"

#include "platform/controls/Grid.h"

namespace controls {

GridBatch::GridBatch(Grid& grid, int firstRow)
    : grid_(grid), firstRow_(firstRow), wasBlocked_(grid.gridModel()->blockSignals(true))
{
}

GridBatch::~GridBatch()
{
    GridModel& model = *grid_.gridModel();
    model.blockSignals(wasBlocked_);
    if (!wasBlocked_ && firstRow_ < grid_.Rows() && grid_.Cols() > 0)
        emit model.dataChanged(model.index(firstRow_, 0), model.index(grid_.Rows() - 1, grid_.Cols() - 1));
}

void GridBatch::setText(int row, int column, const QString& text)
{
    grid_.setTextMatrix(row, column, text);
}

void GridBatch::setForeColor(int row, int column, std::int32_t color)
{
    // A cell outside the grid raises the grid's own error, as writing its text would.
    static_cast<void>(grid_.TextMatrix(row, column));
    grid_.gridModel()->changeCell(row, column, [color](GridCell& cell) { cell.foreColor = color; });
}

} // namespace controls
