#include "support/windows/GridCells.h"

#include "platform/controls/ColumnWidening.h"
#include "platform/controls/GridCellPainter.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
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
            const CellRoom cell = roomOf(grid, index, QRect(0, 0, grid.columnWidth(column) - line,
                                                            grid.rowHeight(row) - line), grid.wordWrap());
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

QSizeF textSize(const QFontMetricsF& metrics, const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    qreal width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return {width, metrics.height() + qreal(lines.size() - 1) * metrics.lineSpacing()};
}

CellRoom roomOf(const QAbstractItemView& view, const QModelIndex& index, const QRect& cell, bool wraps)
{
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.rect = cell;
    option.font = view.font();
    const QVariant font = index.data(Qt::FontRole);
    if (font.isValid())
        option.font = qvariant_cast<QFont>(font).resolve(view.font());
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
        option.decorationSize = view.iconSize().isValid() ? view.iconSize() : QSize(16, 16);
    }
    if (index.data(Qt::CheckStateRole).isValid())
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
    if (wraps)
        option.features |= QStyleOptionViewItem::WrapText;
    // The program's grid draws its text in the whole cell but a narrow margin of its own; Qt's
    // item views in the room the style leaves beside a picture or check box, less the style's
    // margin.
    if (qobject_cast<const controls::GridCellPainter*>(view.itemDelegate()) != nullptr)
        return {option.font, QSize(cell.width() - 2 * controls::GridCellPainter::textMargin, cell.height())};
    const QStyle* style = view.style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &option, &view);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    return {option.font, QSize(text.width() - 2 * margin, text.height())};
}

QStringList cutGridCells(const QWidget& window)
{
    // What the grids still had to do once filled (their columns widened) done, as the user
    // sees them once the window has shown.
    for (controls::ColumnWidening* widening : window.findChildren<controls::ColumnWidening*>())
        widening->widenNow();
    QStringList faults;
    for (const QTableView* grid : window.findChildren<QTableView*>())
        if (isProgramGrid(grid))
            checkGrid(*grid, faults);
    return faults;
}

} // namespace windowtest
