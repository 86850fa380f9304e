#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

// How a Grid draws its cells, on the screen and in its picture alike: the background and the
// current cell's focus frame as the style draws them, and the text inside a narrow margin, as
// the FlexGrid keeps it, so a column of the width the windows give holds the text they put in
// it. A text wider than its cell is shortened with "…".
namespace controls {

class GridCellPainter : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Pixels a cell keeps free on either side of its text.
    static constexpr int textMargin = 2;
    // The pixels a column needs to show a text of this width whole: the text, its margin on
    // either side and the grid's line.
    static int columnWidthFor(qreal textWidth);
    // The lines a cell shows of a text: CR LF, CR and LF each end a line.
    static QStringList linesOf(const QString& text);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace controls
