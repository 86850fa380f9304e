#include "support/windows/GridCells.h"

#include "platform/controls/GridCellPainter.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QFontMetricsF>
#include <QIcon>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>

namespace windowtest {
namespace {

// A grid of the program: named by it, not one of Qt's own inner parts (such as the bands a grid
// keeps its fixed rows in view with, which show the grid's own cells).
bool isProgramGrid(const QTableView* grid)
{
    const QString name = grid->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && grid->model() != nullptr;
}

// The room a text of these lines takes in a font: the widest line, and a line's height each.
// The grid lays its texts out at their exact widths and shortens one that is wider than its
// room by any fraction of a pixel, so the widths are not rounded.
QSizeF textSize(const QFontMetricsF& metrics, const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    qreal width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return {width, metrics.height() + qreal(lines.size() - 1) * metrics.lineSpacing()};
}

// The cell as the grid draws it: its font (what the cell sets over the grid's), its picture
// and check box, and the room the style leaves its text inside the cell, less the margin the
// grid keeps on either side of a text.
struct CellRoom {
    QFont font;
    QSize room;
};

CellRoom roomOf(const QTableView& grid, const QModelIndex& index, int width, int height)
{
    QStyleOptionViewItem option;
    option.initFrom(&grid);
    option.rect = QRect(0, 0, width, height);
    option.font = grid.font();
    const QVariant font = index.data(Qt::FontRole);
    if (font.isValid())
        option.font = qvariant_cast<QFont>(font).resolve(grid.font());
    option.fontMetrics = QFontMetrics(option.font);
    option.text = index.data(Qt::DisplayRole).toString();
    option.features |= QStyleOptionViewItem::HasDisplay;
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    if (alignment.isValid())
        option.displayAlignment = Qt::Alignment(alignment.toInt());
    const QVariant picture = index.data(Qt::DecorationRole);
    if (picture.isValid() && !qvariant_cast<QIcon>(picture).isNull()) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.icon = qvariant_cast<QIcon>(picture);
        option.decorationSize = grid.iconSize().isValid() ? grid.iconSize() : QSize(16, 16);
    }
    if (index.data(Qt::CheckStateRole).isValid())
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
    if (grid.wordWrap())
        option.features |= QStyleOptionViewItem::WrapText;
    // The program's grid draws its text in the whole cell but a narrow margin of its own; Qt's
    // item views in the room the style leaves beside a picture or check box, less the style's
    // margin.
    if (qobject_cast<const controls::GridCellPainter*>(grid.itemDelegate()) != nullptr)
        return {option.font, QSize(width - 2 * controls::GridCellPainter::textMargin, height)};
    const QStyle* style = grid.style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &option, &grid);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    return {option.font, QSize(text.width() - 2 * margin, text.height())};
}

void checkGrid(const QTableView& grid, QStringList& faults)
{
    const QAbstractItemModel& cells = *grid.model();
    // A grid's lines take the last pixel of each cell.
    const int line = grid.showGrid() ? 1 : 0;
    for (int row = 0; row < cells.rowCount(); ++row) {
        if (grid.isRowHidden(row) || grid.rowHeight(row) <= line)
            continue;
        for (int column = 0; column < cells.columnCount(); ++column) {
            if (grid.isColumnHidden(column) || grid.columnWidth(column) <= line)
                continue;
            const QModelIndex index = cells.index(row, column);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty() || index.data(Qt::ToolTipRole).toString() == text)
                continue;
            const CellRoom cell =
                roomOf(grid, index, grid.columnWidth(column) - line, grid.rowHeight(row) - line);
            QString shown = text;
            shown.replace(QLatin1String("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
            const QSizeF needed = textSize(QFontMetricsF(cell.font), shown);
            if (needed.width() > cell.room.width() || needed.height() > cell.room.height())
                faults << QStringLiteral("%1 row %2 column %3 \"%4\" needs %5 x %6 px, has %7 x %8")
                              .arg(grid.objectName())
                              .arg(row)
                              .arg(column)
                              .arg(text)
                              .arg(needed.width(), 0, 'f', 1)
                              .arg(needed.height(), 0, 'f', 1)
                              .arg(cell.room.width())
                              .arg(cell.room.height());
        }
    }
}

} // namespace

QStringList cutGridCells(const QWidget& window)
{
    QStringList faults;
    for (const QTableView* grid : window.findChildren<QTableView*>())
        if (isProgramGrid(grid))
            checkGrid(*grid, faults);
    return faults;
}

} // namespace windowtest
