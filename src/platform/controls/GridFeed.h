#pragma once

#include "platform/controls/GridModel.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

namespace controls {

class Grid;

// A grid of thousands of rows filled a slice at a time, so that a window opens at the cost of
// the rows it shows, not of every row stored: the first rows are appended at once, the rest a
// slice at a time while the event loop is idle, and at once as far as the grid is scrolled to
// its last rows read. Each slice is asked of `NextRows`, which gives the rows after those it
// gave before (a query of its own each time, so that no reading stays open between slices),
// fewer than asked for at the end; it must not throw. Starting again, or the grid emptied,
// ends the old reading.
class GridFeed : public QObject {
public:
    using NextRows = std::function<std::vector<GridRowTexts>(int limit)>;

    explicit GridFeed(Grid& grid);

    // Appends the first rows `next` gives now, the rest later.
    void start(NextRows next);
    // Appends every row left now.
    void readAll();
    bool complete() const { return !next_; }

    static constexpr int firstSlice = 64;
    static constexpr int laterSlice = 2000;

private:
    void readSlice(int limit);
    void stop();

    Grid& grid_;
    NextRows next_;
    QTimer idle_;
    bool filling_ = false;
};

} // namespace controls
