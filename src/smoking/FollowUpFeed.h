#pragma once

#include "smoking/FollowUp.h"
#include "smoking/FollowUpTables.h"

#include <QDate>
#include <QObject>
#include <QSet>

namespace controls {
class Grid;
class GridFeed;
}

// A name list of the follow-up window fed into its grid as the card's find list is fed
// (controls::GridFeed): the first rows (a few screenfuls) written at once, so the tab paints what
// the user sees without a pass over every attempt, the rest a slice at a time while the event loop
// has nothing else to do, and at once as far as the grid is scrolled to its last rows; each slice
// is a reading of its own (FollowUpSlices.h), formatted as addNameRows formats it. The rows of the
// hidden persons given are left out of every slice. Another list shown, or the feed stopped, ends
// the feeding; what needs every row (a printout) asks for the rest at once. The file closed before
// a later slice (a backup, its maintenance), or a later slice that cannot be read, ends it too, the
// list left as far as it was fed.
namespace smoking {

class FollowUpFeed : public QObject {
    Q_OBJECT

public:
    explicit FollowUpFeed(controls::Grid& grid);

    // The grid cleared to the list's headings and fed the rows of `rows`; `today` marks the due
    // controls overdue. The rows whose trimmed name is in `hidden` are left out.
    void show(NameList list, FollowUpList rows, QDate today, QSet<QString> hidden);
    // Ends the feeding, the grid's rows left as they stand (another table is shown).
    void stop();
    // Every row still to come written now.
    void finish();
    bool feeding() const;

    // The rows written at once, and in each later slice.
    static constexpr int firstRows = 200;
    static constexpr int sliceRows = 2000;

private:
    bool appendSlice(int limit);
    void feed(int limit);

    controls::Grid& grid_;
    controls::GridFeed* slices_;
    NameList list_ = NameList::DueControls;
    FollowUpList rows_;
    QDate today_;
    QSet<QString> hidden_;
    // The current row as the feed last left it: a later slice moves it on only while it is there.
    int currentRow_ = 0;
    // A slice asked for by show() or finish(): its failure is the caller's to tell.
    bool askedByCaller_ = false;
};

} // namespace smoking
