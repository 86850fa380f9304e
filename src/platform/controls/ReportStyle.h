#pragma once

class QAbstractItemView;
class QHeaderView;
class QTableWidget;
class QTreeView;

namespace controls {

// What the list views in report style share: flat rows of even height, one row selected whole,
// no editing in place, and fixed headers that may be clicked and narrowed to nothing.
void applyReportStyle(QTreeView& view);

// Widens a column narrower than its header's text or than its rows' widest text (`widestText`
// pixels in the view's font, a picture of the view's icon size before it where `withPicture`)
// so that it shows them whole, as the view draws a row's text between the style's margins; a
// column never narrows, and one narrowed to nothing stays hidden. A list then wider than its
// view scrolls sideways.
void widenColumnToTexts(QTreeView& view, int column, qreal widestText, bool withPicture = false);

// The same for a column of any item view under its horizontal header: a grid's cell keeps its
// last pixel for the grid's line.
void widenColumnToTexts(QAbstractItemView& view, QHeaderView& header, int column, qreal widestText,
                        bool withPicture = false);

// Every column of a table widget widened, never narrowed, until its header and each of its
// cells show their whole texts in the cells' fonts: a table filled once with names of any length.
void widenColumnsToTheirTexts(QTableWidget& table);

} // namespace controls
