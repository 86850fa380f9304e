#include "platform/controls/GridFeed.h"

#include "platform/controls/Grid.h"

#include <QScrollBar>
#include <limits>

namespace controls {

GridFeed::GridFeed(Grid& grid) : QObject(&grid), grid_(grid)
{
    idle_.setSingleShot(true);
    idle_.setInterval(0);
    connect(&idle_, &QTimer::timeout, this, [this] {
        readSlice(laterSlice);
        if (!complete())
            idle_.start();
    });
    // Scrolled to the last rows read, the next slice is read before they show.
    connect(grid.verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        const QScrollBar& bar = *grid_.verticalScrollBar();
        if (!complete() && value >= bar.maximum() - bar.pageStep())
            readSlice(laterSlice);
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
    next_ = nullptr;
    idle_.stop();
}

void GridFeed::start(NextRows next)
{
    stop();
    next_ = std::move(next);
    readSlice(firstSlice);
    if (!complete())
        idle_.start();
}

void GridFeed::readSlice(int limit)
{
    if (complete())
        return;
    std::vector<GridRowTexts> rows = next_(limit);
    if (int(rows.size()) < limit)
        stop();
    if (!rows.empty()) {
        filling_ = true;
        grid_.AddRows(std::move(rows));
        filling_ = false;
    }
}

void GridFeed::readAll()
{
    while (!complete())
        readSlice(std::numeric_limits<int>::max());
}

} // namespace controls
