#include "smoking/FollowUpFeed.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "platform/controls/Grid.h"

namespace smoking {

FollowUpFeed::FollowUpFeed(controls::Grid& grid) : QObject(&grid), grid_(grid)
{
    // A zero timer fires when the event loop has handled what was waiting: the user's keys,
    // clicks and paints come first.
    idle_.setInterval(0);
    connect(&idle_, &QTimer::timeout, this, &FollowUpFeed::feedWhileIdle);
}

void FollowUpFeed::show(NameList list, FollowUpList rows, QDate today, QSet<QString> hidden)
{
    idle_.stop();
    list_ = list;
    rows_ = std::move(rows);
    today_ = today;
    hidden_ = std::move(hidden);
    startNameList(grid_, list_);
    currentRow_ = grid_.Row();
    feed(firstRows);
}

void FollowUpFeed::stop()
{
    idle_.stop();
    rows_ = FollowUpList();
}

void FollowUpFeed::finish()
{
    idle_.stop();
    while (feeding())
        feed(sliceRows * 10);
}

void FollowUpFeed::feedWhileIdle()
{
    // The file closed meanwhile (a backup, its maintenance, another data folder) or a slice that
    // cannot be read (logged; a damaged file is told to the user by the data layer): the list
    // stays as far as it was fed.
    bool fed = false;
    if (dbSmoke.isOpen())
        ignoringFailure([this, &fed] {
            feed(sliceRows);
            fed = true;
        });
    if (!fed)
        stop();
}

void FollowUpFeed::feed(int limit)
{
    FollowUpRows rows = rows_.next(limit);
    if (!hidden_.isEmpty())
        rows.removeIf([this](const FollowUpRow& row) { return hidden_.contains(row.name.trimmed()); });
    const int lastFormatted = addNameRows(grid_, list_, rows, today_);
    // The current cell follows the rows written as formatting through it would move it, unless
    // the user has moved it meanwhile.
    if (lastFormatted > 0 && grid_.Row() == currentRow_) {
        grid_.setRow(lastFormatted);
        currentRow_ = lastFormatted;
    }
    if (feeding())
        idle_.start();
    else
        idle_.stop();
}

} // namespace smoking
