#pragma once

#include <QStringList>

class QWidget;

// What a user sees of a window's grids, in the fonts the grids show their cells in.
namespace windowtest {

// The cells of the window's grids, on every page of it (the grids of a tab or a wizard's step not
// shown yet included), fixed (heading) cells and filled cells alike, that do not
// show their whole text: a text wider than the room its cell gives it at the column's width, or
// taller than the cell at the row's height. A cell whose tool tip is its text shows it whole.
// Each cut cell comes back as one line naming the grid, the row and column and the text.
QStringList cutGridCells(const QWidget& window);

} // namespace windowtest
