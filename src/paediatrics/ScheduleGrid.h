#pragma once

#include "core/GridText.h"

namespace controls {
class Grid;
}

// The schedule's cells on a platform grid: its texts read out as grid rows, and grid rows
// written into it (the grid taking their size).
namespace vaccination {

GridRows gridRows(const controls::Grid& grid);
void showGridRows(controls::Grid& grid, const GridRows& rows);

} // namespace vaccination
