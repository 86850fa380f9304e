#include "recordkit/ChildGrid.h"

#include "lang/dilmetni.h"
#include "platform/controls/Twips.h"

#include <QHeaderView>
#include <QPalette>
#include <QTableWidget>
#include <algorithm>
#include <optional>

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

// The cells of a child row in grid row `row`, column 0 its ordinal.
void writeChildRow(QTableWidget& grid, std::span<const ChildColumn> columns, int row, const ChildRow& child)
{
    for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
        const ChildColumn& layout = columns[static_cast<std::size_t>(column)];
        const QString text = column == 0   ? QString::number(row + 1)
                             : layout.text ? layout.text(child)
                                           : QString();
        grid.setItem(row, column, cellItem(text, layout.centred));
    }
    grid.item(row, 0)->setData(Qt::UserRole, child.count);
}

// The record numbers of the grid's child rows, in grid order; nothing when the grid is not one
// laid out for the columns with its next row last.
std::optional<std::vector<qint64>> shownNumbers(const QTableWidget& grid,
                                                std::span<const ChildColumn> columns)
{
    const int rows = grid.rowCount();
    if (grid.columnCount() != static_cast<int>(columns.size()) || rows < 1 || !grid.item(rows - 1, 0) ||
        childRowNumber(grid, rows - 1) != 0)
        return std::nullopt;
    std::vector<qint64> numbers;
    numbers.reserve(static_cast<std::size_t>(rows - 1));
    for (int row = 0; row + 1 < rows; ++row) {
        const qint64 number = childRowNumber(grid, row);
        if (number == 0)
            return std::nullopt;
        numbers.push_back(number);
    }
    return numbers;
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
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        writeChildRow(grid, columns, row, rows[static_cast<std::size_t>(row)]);
    addNextRow(grid, columns, static_cast<int>(rows.size()) + 1);
}

void showChildRows(QTableWidget& grid, std::span<const ChildColumn> columns,
                   const std::vector<ChildRow>& rows, std::span<const qint64> changed)
{
    const std::optional<std::vector<qint64>> shown = shownNumbers(grid, columns);
    if (!shown) {
        fillChildGrid(grid, columns, rows);
        return;
    }
    const std::vector<qint64>& was = *shown;
    const auto kept = [&](std::size_t oldRow, std::size_t newRow) {
        const qint64 number = rows[newRow].count;
        return was[oldRow] == number && std::find(changed.begin(), changed.end(), number) == changed.end();
    };
    // The rows kept: those before and after the ones that differ.
    std::size_t before = 0;
    while (before < was.size() && before < rows.size() && kept(before, before))
        ++before;
    std::size_t after = 0;
    while (after < was.size() - before && after < rows.size() - before &&
           kept(was.size() - 1 - after, rows.size() - 1 - after))
        ++after;
    const int first = static_cast<int>(before);
    const int gone = static_cast<int>(was.size() - before - after);
    const int come = static_cast<int>(rows.size() - before - after);
    // The rows that differ are written over in place; the grid grows or shrinks by the rest,
    // in one step (a row at a time lays the grid out each time).
    if (gone > come)
        grid.model()->removeRows(first + come, gone - come);
    else if (come > gone)
        grid.model()->insertRows(first + gone, come - gone);
    for (int row = first; row < first + come; ++row)
        writeChildRow(grid, columns, row, rows[static_cast<std::size_t>(row)]);
    // The ordinals of the rows after them, the next row's among them, follow their places.
    if (come != gone)
        for (int row = first + come; row < grid.rowCount(); ++row)
            grid.item(row, 0)->setText(QString::number(row + 1));
    grid.setCurrentCell(0, 0);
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
