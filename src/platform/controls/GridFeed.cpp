#include "platform/controls/GridFeed.h"

#include "platform/controls/Grid.h"

#include <QScopedValueRollback>
#include <QScrollBar>
#include <limits>
#include <utility>

namespace controls {

GridFeed::GridFeed(Grid& grid, int first, int later) : QObject(&grid), grid_(grid), first_(first), later_(later)
{
    // A zero timer fires when the event loop has handled what was waiting: the user's keys,
    // clicks and paints come first.
    idle_.setSingleShot(true);
    idle_.setInterval(0);
    connect(&idle_, &QTimer::timeout, this, [this] {
        readSlice(later_);
        if (!complete())
            idle_.start();
    });
    // Scrolled to the last rows read, the next slice is read before they show. The scrolling a
    // slice causes itself (the current cell following its rows) reads none: the idle timer does.
    connect(grid.verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        const QScrollBar& bar = *grid_.verticalScrollBar();
        if (!filling_ && !complete() && value >= bar.maximum() - bar.pageStep())
            readSlice(later_);
    });
    // Rows taken out by anyone but the feed (the grid emptied for another fill) end the reading.
    connect(grid.gridModel(), &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] {
        if (!filling_)
            stop();
    });
    connect(grid.gridModel(), &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        if (!filling_)
            stop();
    });
}

void GridFeed::stop()
{
    append_ = nullptr;
    idle_.stop();
}

void GridFeed::start(NextRows next)
{
    startAppending([this, next = std::move(next)](int limit) {
        std::vector<GridRowTexts> rows = next(limit);
        const bool more = int(rows.size()) >= limit;
        if (!rows.empty())
            grid_.AddRows(std::move(rows));
        return more;
    });
}

void GridFeed::startAppending(AppendSlice append)
{
    stop();
    append_ = std::move(append);
    readSlice(first_);
    if (!complete())
        idle_.start();
}

void GridFeed::readSlice(int limit)
{
    if (complete() || filling_)
        return;
    const QScopedValueRollback filling(filling_, true);
    // The reading is ended while the slice is read, and given back only when rows remain: a
    // slice that throws ends it.
    AppendSlice append = std::exchange(append_, nullptr);
    if (append(limit))
        append_ = std::move(append);
}

void GridFeed::readAll()
{
    idle_.stop();
    while (!complete())
        readSlice(std::numeric_limits<int>::max());
}

} // namespace controls
