#pragma once

namespace controls {

class Grid;

// Copy and paste of a block of a grid's cells through the system clipboard, as text with a
// tab between the cells of a row and a carriage return between rows (the grid's Clip), so a
// block copied in a spreadsheet program lands in the cells and one copied here lands in the
// spreadsheet's.

// Puts the texts of the selected range on the clipboard.
void copyGridBlock(const Grid& grid);
// Fills the cells from the current cell (the selected range's top-left corner) with the
// clipboard's text: rows ended by a carriage return, a line feed or both, one line break at
// the very end ending the last row; cells beyond the grid are dropped. Fixed cells are not
// written. Returns whether anything was pasted.
bool pasteGridBlock(Grid& grid);
// Gives the grid the standard copy and paste keys (Ctrl+C, Ctrl+V and their Insert forms)
// while it has the focus.
void enableGridClipboard(Grid& grid);

} // namespace controls
