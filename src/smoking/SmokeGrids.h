#pragma once

namespace controls {
class Grid;
}

// The layouts of a visit's drug and side-effect grids, shared by the visit window and the
// picker, and the copy of their data rows between the two.
namespace smokegrids {

void setUpTreatmentGrid(controls::Grid& grid);  // drug, dose, amount
void setUpSideEffectGrid(controls::Grid& grid); // side effect, therapy
// Gives `to` the row count of `from` and copies the texts of its rows below the header; its
// columns widen to the texts (a drug or side effect of a long name shows whole, the grid then
// scrolling sideways).
void copyRows(const controls::Grid& from, controls::Grid& to);

} // namespace smokegrids
