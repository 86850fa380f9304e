#pragma once

#include <QFont>
#include <QSize>
#include <QStringList>

class QAbstractItemView;
class QFontMetricsF;
class QModelIndex;
class QRect;
class QWidget;

// What a user sees of a window's grids, in the fonts the grids show their cells in.
namespace windowtest {

// The cells of the window's grids, on every page of it (the grids of a tab or a wizard's step not
// shown yet included), fixed (heading) cells and filled cells alike, that do not
// show their whole text: a text wider than the room its cell gives it at the column's width, or
// taller than the cell at the row's height. A cell whose tool tip is its text shows it whole.
// Each cut cell comes back as one line naming the grid, the row and column and the text.
QStringList cutGridCells(const QWidget& window);

// The room a text of these lines takes in a font: the widest line, and a line's height each.
// The item views lay their texts out at their exact widths and shorten one that is wider than
// its room by any fraction of a pixel, so the widths are not rounded.
QSizeF textSize(const QFontMetricsF& metrics, const QString& text);

// A cell of an item view (a grid, a list view or a list box) as the view draws it in `cell`: its
// font (what the cell sets over the view's), and the room the view leaves its text beside its
// picture and check box, less the margin kept on either side of a text.
struct CellRoom {
    QFont font;
    QSize room;
};
CellRoom roomOf(const QAbstractItemView& view, const QModelIndex& index, const QRect& cell, bool wraps);

} // namespace windowtest
