#include "smoking/FollowUpFeed.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "platform/controls/Grid.h"
#include "platform/controls/GridFeed.h"

#include <QScopedValueRollback>

namespace smoking {

FollowUpFeed::FollowUpFeed(controls::Grid& grid)
    : QObject(&grid), grid_(grid), slices_(new controls::GridFeed(grid, firstRows, sliceRows))
{
    // Its slices call this feed: it goes with it.
    slices_->setParent(this);
}

bool FollowUpFeed::feeding() const
{
    return !slices_->complete();
}

void FollowUpFeed::show(NameList list, FollowUpList rows, QDate today, QSet<QString> hidden)
{
    slices_->stop();
    list_ = list;
    rows_ = std::move(rows);
    today_ = today;
    hidden_ = std::move(hidden);
    // Emptied before the feeding starts: emptying the grid ends a feeding.
    startNameList(grid_, list_);
    currentRow_ = grid_.Row();
    const QScopedValueRollback byCaller(askedByCaller_, true);
    slices_->startAppending([this](int limit) { return appendSlice(limit); });
}

void FollowUpFeed::stop()
{
    slices_->stop();
    rows_ = FollowUpList();
}

void FollowUpFeed::finish()
{
    const QScopedValueRollback byCaller(askedByCaller_, true);
    slices_->readAll();
}

bool FollowUpFeed::appendSlice(int limit)
{
    if (askedByCaller_) {
        feed(limit);
        return !rows_.complete();
    }
    // The file closed meanwhile (a backup, its maintenance, another data folder) or a slice that
    // cannot be read (logged; a damaged file is told to the user by the data layer): the list
    // stays as far as it was fed.
    bool fed = false;
    if (dbSmoke.isOpen())
        ignoringFailure([this, limit, &fed] {
            feed(limit);
            fed = true;
        });
    return fed && !rows_.complete();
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
}

} // namespace smoking
