#pragma once

#include <QStringList>

class QHeaderView;
class QWidget;

// What a user sees of a window's lists: list views in report style, list boxes and trees (the
// grids are GridCells.h's), in the fonts the lists show their rows in.
namespace windowtest {

// The rows of the lists the window shows, on every page of it, that do not show their whole
// text: a cell whose text is wider than the room its column (a list box's row) gives it, which
// the list shortens with "…"; a cell that reaches beyond the list's right edge with no
// horizontal scroll bar that brings it into view; a row below the list's bottom edge with no
// vertical scroll bar that brings it into view, or higher than the room the list shows its rows
// in; and a column header narrower than its text.
// A cell whose tool tip is its text shows it whole. Each fault comes back as one line naming the
// list, the row and column and the text.
QStringList cutListCells(QWidget& window);

// The column headers of a list view or grid that are narrower than their texts, as the header
// draws them: the text in its section less the header's margins and its sort indicator. A header
// whose tool tip is its text shows it whole. Each comes back as one line naming the list, the
// column and the text.
QStringList narrowColumnHeaders(const QWidget& list, const QHeaderView* header);

} // namespace windowtest
