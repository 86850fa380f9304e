#pragma once

#include "recordkit/ChildRecords.h"

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

// The child rows a window shows for one record, as last read: whose they are (the person's
// index key), the date window, the index row's numbers and the rows among them dated in the
// window. After child rows were written or deleted the index row is read again (it lists what
// every workstation stored), and only the rows it lists that were not held, with the written
// ones, are read; a row another workstation changed since it was read shows as it was read.
namespace recordkit {

class HeldChildRows {
public:
    explicit HeldChildRows(const ChildRecords& records);

    // Everything read afresh: the person's index numbers (nothing without an index row) and
    // their rows dated in the window.
    std::optional<std::vector<qint64>> readAll(const QString& person, const DateWindow& window);
    // Whether the rows held are the person's (under the current speciality) in the window.
    bool holds(const QString& person, const DateWindow& window) const;
    // The same after the rows of `written` were stored or deleted, reading only what changed;
    // read afresh when other rows (another person, speciality or window) are held.
    std::optional<std::vector<qint64>> readChanged(const QString& person, const DateWindow& window,
                                                   std::span<const qint64> written);
    // Whether rows are held: the last read found the person's index row.
    bool held() const { return held_; }
    // The rows held, by date (then number).
    const std::vector<ChildRow>& rows() const { return ordered_; }
    // Nothing held: the next read is a whole one.
    void forget();

private:
    void order();

    const ChildRecords& records_;
    bool held_ = false;
    QString key_;
    DateWindow window_;
    std::vector<qint64> numbers_;
    std::unordered_map<qint64, ChildRow> inWindow_;
    std::vector<ChildRow> ordered_;
};

} // namespace recordkit
