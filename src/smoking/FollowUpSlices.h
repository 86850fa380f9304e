#pragma once

#include "platform/dao/Value.h"
#include "smoking/FollowUp.h"

#include <QString>
#include <vector>

// A name list of the follow-up read from Data/Smoke.mdb (open, keepSmokeDatabaseOpen) in the order
// of the lists: by name in the file's collating order (Null first), then by number. The visits'
// count and last date are read from the file's tally of the attempts (SmokeTally.h) where it
// follows every write, else counted from the visits; an attempt without a visit is left out.
//
// A list is read whole (all) or a slice at a time (next): each slice is a query of its own that
// starts after the last attempt read, through the index by name, so the first screenful of a list
// of a million attempts costs what it shows, and no reading stays open between slices. An attempt
// written meanwhile at another workstation is met where it sorts, if the slices have not passed it.
namespace smoking {

class NameListSlices {
public:
    // The attempts whose card `s` meets `condition` (SQL with the `parameters` in its places).
    NameListSlices(const char* condition, std::vector<dao::Value> parameters);

    // Every attempt of the list, in one reading.
    FollowUpRows all() const;
    // Up to `limit` attempts after the last one read; none once the list is complete.
    FollowUpRows next(int limit);
    bool complete() const { return complete_; }

private:
    // The statement: the attempts meeting the condition and `after`, in the order of the lists.
    QString sql(const char* after, bool limited) const;
    FollowUpRows read(const QString& sql, std::vector<dao::Value> parameters) const;

    const char* condition_;
    std::vector<dao::Value> parameters_;
    bool tallyKept_ = false;
    // Where the next slice starts: after the attempts of no name up to `lastNumber_`, or after
    // `lastName_` and `lastNumber_` once those are read.
    bool namedReached_ = false;
    bool anyNamedRead_ = false;
    QString lastName_;
    qint64 lastNumber_ = 0;
    bool complete_ = false;
};

} // namespace smoking
