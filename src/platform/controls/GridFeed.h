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
// its last rows read. Each slice is read by a query of its own, so that no reading stays open
// between slices. Starting again, or the grid emptied or reset by anyone but the feed, ends the
// old reading; so does a slice that throws (its exception passes to whoever asked for it).
//
// A slice is given in one of two ways:
// - `NextRows` gives the rows after those it gave before, fewer than asked for at the end; the
//   feed appends them.
// - `AppendSlice` appends up to about `limit` rows of its own to the grid (formatting them as it
//   needs, leaving some out) and tells whether rows remain.
// Slices asked for by the event loop (idle, scrolling) must not throw.
class GridFeed : public QObject {
public:
    using NextRows = std::function<std::vector<GridRowTexts>(int limit)>;
    using AppendSlice = std::function<bool(int limit)>;

    static constexpr int firstSlice = 64;
    static constexpr int laterSlice = 2000;

    // `first` rows are read at the start, `later` in each later slice.
    explicit GridFeed(Grid& grid, int first = firstSlice, int later = laterSlice);

    // Appends the first rows `next` gives now, the rest later.
    void start(NextRows next);
    // Appends the first slice of `append` now, the rest later. The grid may be emptied for the
    // new rows before this, not after: emptying it ends the reading.
    void startAppending(AppendSlice append);
    // Appends every row left now.
    void readAll();
    // Ends the reading, the rows appended left as they stand.
    void stop();
    bool complete() const { return !append_; }

private:
    void readSlice(int limit);

    Grid& grid_;
    const int first_;
    const int later_;
    AppendSlice append_;
    QTimer idle_;
    bool filling_ = false;
};

} // namespace controls
