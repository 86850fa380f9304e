#include "recordkit/ChildGrid.h"

#include "lang/dilmetni.h"
#include "platform/controls/Twips.h"

#include <QHeaderView>
#include <QPalette>
#include <QTableWidget>

namespace recordkit {

namespace {

QTableWidgetItem* cellItem(const QString& text, bool centred)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

void addNextRow(QTableWidget& grid, std::span<const ChildColumn> columns, int ordinal)
{
    const int row = grid.rowCount();
    grid.setRowCount(row + 1);
    for (int column = 0; column < static_cast<int>(columns.size()); ++column)
        grid.setItem(row, column,
                     cellItem(column == 0 ? QString::number(ordinal) : QString(),
                              columns[static_cast<std::size_t>(column)].centred));
    grid.item(row, 0)->setData(Qt::UserRole, qint64(0));
}

} // namespace

void layOutChildGrid(QTableWidget& grid, std::span<const ChildColumn> columns)
{
    grid.clear();
    grid.setRowCount(0);
    grid.setColumnCount(static_cast<int>(columns.size()));
    grid.verticalHeader()->hide();
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    const QColor headingColour = grid.palette().color(QPalette::Highlight);
    for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
        const ChildColumn& layout = columns[static_cast<std::size_t>(column)];
        auto* heading = new QTableWidgetItem(dilmetni(QString::fromUtf8(layout.headingKey)));
        heading->setTextAlignment(Qt::AlignCenter);
        heading->setForeground(headingColour);
        grid.setHorizontalHeaderItem(column, heading);
        grid.setColumnWidth(column, controls::twipsToPixels(layout.width));
    }
    addNextRow(grid, columns, 1);
    grid.setCurrentCell(0, 0);
}

void fillChildGrid(QTableWidget& grid, std::span<const ChildColumn> columns,
                   const std::vector<ChildRow>& rows)
{
    layOutChildGrid(grid, columns);
    // The rows made at once, then filled: a row added at a time lays the grid out each time.
    grid.setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const ChildRow& child = rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
            const ChildColumn& layout = columns[static_cast<std::size_t>(column)];
            const QString text = column == 0 ? QString::number(row + 1)
                                 : layout.text ? layout.text(child)
                                             : QString();
            grid.setItem(row, column, cellItem(text, layout.centred));
        }
        grid.item(row, 0)->setData(Qt::UserRole, child.count);
    }
    addNextRow(grid, columns, static_cast<int>(rows.size()) + 1);
}

qint64 childRowNumber(const QTableWidget& grid, int row)
{
    const QTableWidgetItem* item = grid.item(row, 0);
    return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

std::vector<qint64> childNumbers(const QTableWidget& grid)
{
    std::vector<qint64> numbers;
    for (int row = 0; row < grid.rowCount(); ++row)
        if (const qint64 number = childRowNumber(grid, row); number != 0)
            numbers.push_back(number);
    return numbers;
}

QString childCell(const QTableWidget& grid, int row, int column)
{
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text() : QString();
}

} // namespace recordkit
