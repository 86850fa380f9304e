/*
 * Turns row changes of a grid into record changes in the entry fields, and takes back those the
 * window refuses. Signals of the grid lead to pick(), which asks mayLeave and then either hands
 * the record number to take or restores a row. Signals of the grid's model lead to a queued
 * followShownRecord(), which moves the current row and nothing else. Both paths set settling_
 * while they move it, so their own moves do not come back as picks.
 */
#include "windowkit/GridRowChoice.h"

#include "platform/controls/Grid.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <utility>

GridRowChoice::GridRowChoice(QObject* parent, Parts parts) : QObject(parent), parts_(std::move(parts))
{
    controls::Grid* grid = parts_.grid;
    grid->installEventFilter(this);
    // Mouse presses arrive at the viewport and key presses at the grid itself, so both need the
    // filter.
    grid->viewport()->installEventFilter(this);
    connect(grid, &controls::Grid::SelChange, this, [this] {
        if (!settling_ && !pick(parts_.grid->Row()))
            pressRefused_ = true;
    });
    QAbstractItemModel* model = grid->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &GridRowChoice::followLater);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &GridRowChoice::followLater);
    connect(model, &QAbstractItemModel::modelReset, this, &GridRowChoice::followLater);
    connect(model, &QAbstractItemModel::layoutChanged, this, &GridRowChoice::followLater);
    if (parts_.clickRetakes)
        connect(grid, &controls::Grid::Click, this, [this] {
            if (!settling_ && !pressRefused_)
                pick(parts_.grid->Row());
        });
}

bool GridRowChoice::eventFilter(QObject* watched, QEvent* event)
{
    // Seen before the grid moves its current cell: the row a refused pick goes back to.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick ||
        event->type() == QEvent::KeyPress) {
        rowBefore_ = parts_.grid->Row();
        pressRefused_ = false;
    }
    return QObject::eventFilter(watched, event);
}

bool GridRowChoice::pick(int row)
{
    controls::Grid& grid = *parts_.grid;
    if (row < grid.FixedRows() || row >= grid.Rows())
        return true;
    const std::int64_t record = grid.RowData(row);
    // Record 0 stands for a row without a record, and the record already shown needs no save
    // question.
    if (record == 0 || record == parts_.shownRecord())
        return true;
    const QScopedValueRollback settling(settling_, true);
    // A save puts the focus into the first entry box; the user picking rows keeps it in the grid.
    const bool focused = grid.hasFocus();
    if (!parts_.mayLeave()) {
        // Looked up after the question, because a save made there may have moved the rows.
        const int shown = rowOf(parts_.shownRecord());
        const int back = shown >= 0 ? shown : rowBefore_;
        if (back >= 0 && back < grid.Rows())
            grid.setRow(back);
        return false;
    }
    // A save may have listed the grid again, with the picked record in another row.
    parts_.take(record);
    if (const int now = rowOf(record); now >= 0 && now != grid.Row())
        grid.setRow(now);
    if (focused && !grid.hasFocus())
        grid.setFocus(Qt::OtherFocusReason);
    return true;
}

void GridRowChoice::followLater()
{
    // Listing 50 rows may signal many times; the flag folds those signals into one queued call.
    if (followAsked_)
        return;
    followAsked_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            followAsked_ = false;
            followShownRecord();
        },
        Qt::QueuedConnection);
}

void GridRowChoice::followShownRecord()
{
    controls::Grid& grid = *parts_.grid;
    const int row = rowOf(parts_.shownRecord());
    if (row < 0 || row == grid.Row())
        return;
    const QScopedValueRollback settling(settling_, true);
    // settling_ silences only this object; the blocker keeps the move from the grid's other
    // listeners too.
    const QSignalBlocker quiet(grid);
    grid.setRow(row);
}

int GridRowChoice::rowOf(std::int64_t record) const
{
    if (record == 0)
        return -1;
    const controls::Grid& grid = *parts_.grid;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (grid.RowData(row) == record)
            return row;
    return -1;
}
