#pragma once

#include "recordkit/ChildRecords.h"

#include <QString>
#include <functional>
#include <span>
#include <vector>

class QTableWidget;

// The grid of a record's child rows: a heading row of language texts, one row per child row
// in date order (column 0 its ordinal, the row's record number kept as the row's data), and
// after them one blank row numbered next, whose data is 0, for the child row still to come.
// The grid is filled whole for another record; after a child row of the record shown was
// written or deleted it is changed where it differs.
namespace recordkit {

struct ChildColumn {
    const char* headingKey;                            // language key of the heading
    int width;                                         // in twips
    bool centred;                                      // else left and vertically centred
    std::function<QString(const ChildRow&)> text = {}; // the cell of a child row (column 0: none)
};

// The empty grid: headings, widths and the next row numbered 1.
void layOutChildGrid(QTableWidget& grid, std::span<const ChildColumn> columns);
// The grid filled with the rows, in their order.
void fillChildGrid(QTableWidget& grid, std::span<const ChildColumn> columns,
                   const std::vector<ChildRow>& rows);
// The grid changed to show the rows, in their order: a grid row holding the same child row in
// the same place (counted from the head or from the tail) keeps its cells unless its number is
// among `changed`; the rows between are written, the ordinals after them follow. A grid not
// laid out for the columns is filled whole. The current cell is the first, as after a fill.
void showChildRows(QTableWidget& grid, std::span<const ChildColumn> columns,
                   const std::vector<ChildRow>& rows, std::span<const qint64> changed);
// The record number a grid row carries (0 for the next row and for a row that is not there).
qint64 childRowNumber(const QTableWidget& grid, int row);
// The rows of the grid that carry a child row, with their numbers.
std::vector<qint64> childNumbers(const QTableWidget& grid);
// The cell's text ("" for a cell that is not there).
QString childCell(const QTableWidget& grid, int row, int column);

} // namespace recordkit
