#pragma once

#include "platform/dao/Value.h"
#include "recordkit/VisitList.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

// The child rows of a record: rows of a second table that belong to one record of the person
// by their dates (the control visits of a pregnancy lie after its last menstrual period and
// not after its end). The child table names the person, not the parent record, so a parent's
// children are the person's child rows dated in the parent's window.
//
// The person's child rows are listed in an index row of their own (the kind's prefix, such as
// "Cont\"), read to find them; after a child row is written or deleted that row is rebuilt
// from the child table, so rows another workstation wrote meanwhile stay listed.
namespace recordkit {

struct ChildRow {
    qint64 count = 0;
    QDate date;
    QHash<QString, dao::Value> fields; // every field of the row by name
};

// A stretch of days: after `after` (not on it) and up to `upTo` (that day included).
struct DateWindow {
    QDate after;
    QDate upTo;
    bool contains(QDate day) const { return day > after && day <= upTo; }
};

class ChildRecords {
public:
    explicit ChildRecords(const RecordKind& kind);

    const RecordKind& kind() const { return kind_; }
    QString indexKey(const QString& person) const;

    // The record numbers of the person's index row, in stored order; nothing without a row.
    std::optional<std::vector<qint64>> indexedNumbers(const QString& person) const;
    // The listed rows dated in the window, by date (then number); numbers without a row are
    // left out.
    std::vector<ChildRow> listedIn(const std::vector<qint64>& numbers, const DateWindow& window) const;
    // The person's rows in the child table (of the current speciality) dated in the window,
    // read from the table itself.
    std::vector<qint64> storedIn(const QString& person, const DateWindow& window) const;
    // Deletes the rows of the numbers (inside the caller's transaction).
    void remove(const std::vector<qint64>& numbers) const;
    // Rewrites the person's index row from the child table, or deletes it when the person has
    // no child row left. Returns whether a row remains.
    bool rebuildIndex(const QString& person) const;

private:
    RecordKind kind_;
};

} // namespace recordkit
