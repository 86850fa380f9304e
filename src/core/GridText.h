#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The texts of a rectangular block of grid cells as one string: row by row, a tab between
// two cells of a row, a carriage return between two rows, nothing after the last cell. The
// schedule and milestone grids are stored in this form, and a block pasted from a
// spreadsheet program arrives in it.
using GridRows = QList<QStringList>;

// A cell's text as it may stand in grid text: a tab or a line break in it would shift every
// cell after it, so each becomes a blank.
QString gridCellText(const QString& text);

// The grid text of `rows`, each cell passed through gridCellText.
QString joinGridText(const GridRows& rows);

// The rows and cells of a grid text. Line breaks of other systems (CR LF, LF) end a row as
// a carriage return does. The empty text is one empty cell.
GridRows splitGridText(const QString& text);

// The rows and cells of a text taken from the clipboard: as splitGridText, except that one
// line break at the very end, as spreadsheet programs put there, ends the last row rather
// than starting an empty one.
GridRows splitPastedText(const QString& text);

// Fills `target` from its top-left cell with `source`, as pasting grid text into a block
// does: cells the source does not reach keep their texts, and source cells beyond the
// block are ignored.
void pasteGridRows(GridRows& target, const GridRows& source);
