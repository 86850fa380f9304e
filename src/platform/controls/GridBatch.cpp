/*
 * Silences the grid model's signals from construction to destruction, so that the setters change
 * cells through changeCell without the view hearing of it, and the destructor then announces them
 * as one block.
 */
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
    // Unblocking comes first: a dataChanged emitted while the model is blocked would be lost.
    model.blockSignals(wasBlocked_);
    // A batch inside another finds the model already blocked and stays silent, leaving the
    // announcement to the outer one. Rows before firstRow_ are not announced, so a batch must
    // begin no later than the first row it writes.
    if (!wasBlocked_ && firstRow_ < grid_.Rows() && grid_.Cols() > 0)
        emit model.dataChanged(model.index(firstRow_, 0), model.index(grid_.Rows() - 1, grid_.Cols() - 1));
}

void GridBatch::setText(int row, int column, const QString& text)
{
    changeCell(row, column, [&text](GridCell& cell) { cell.text = text; });
}

template <class Change> void GridBatch::changeCell(int row, int column, Change change)
{
    GridModel& model = *grid_.gridModel();
    // A cell outside the grid raises the grid's own error, as writing its text would.
    if (!model.holds(row, column)) {
        grid_.requireRow(row);
        grid_.requireColumn(column);
    }
    model.changeCellQuietly(row, column, change);
}

void GridBatch::setForeColor(int row, int column, std::int32_t color)
{
    changeCell(row, column, [color](GridCell& cell) { cell.foreColor = color; });
}

void GridBatch::setBackColor(int row, int column, std::int32_t color)
{
    changeCell(row, column, [color](GridCell& cell) { cell.backColor = color; });
}

void GridBatch::setBold(int row, int column, bool bold)
{
    changeCell(row, column, [bold](GridCell& cell) { cell.bold = bold; });
}

void GridBatch::setAlignment(int row, int column, GridAlignment alignment)
{
    changeCell(row, column, [alignment](GridCell& cell) { cell.alignment = alignment; });
}

} // namespace controls
