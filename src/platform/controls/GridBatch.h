#pragma once

#include "platform/controls/GridModel.h"

#include <QString>
#include <cstdint>

// Writes the cells of many rows of a grid at once. While a batch lives, the grid's model tells
// its view nothing: each cell written costs no repaint, and the current cell does not move for a
// colour. When the batch ends, the rows from its first row to the grid's last are repainted in
// one go. For lists of thousands of rows, where moving the current cell to each coloured cell
// and repainting every cell on its own would cost more than reading the rows.
namespace controls {

class Grid;

class GridBatch {
public:
    explicit GridBatch(Grid& grid, int firstRow = 1);
    ~GridBatch();
    GridBatch(const GridBatch&) = delete;
    GridBatch& operator=(const GridBatch&) = delete;

    // The same checks as the grid's TextMatrix and CellForeColor (0: the grid's own colour).
    void setText(int row, int column, const QString& text);
    void setForeColor(int row, int column, std::int32_t color);
    // A cell's back colour, bold flag and alignment, as CellBackColor, CellFontBold and
    // CellAlignment set them on the current cell.
    void setBackColor(int row, int column, std::int32_t color);
    void setBold(int row, int column, bool bold);
    void setAlignment(int row, int column, GridAlignment alignment);

private:
    template <class Change> void changeCell(int row, int column, Change change);

    Grid& grid_;
    int firstRow_;
    bool wasBlocked_;
};

} // namespace controls
