/*
 * Keeps one person's child rows for a date window in memory and refreshes them with as few row
 * reads as it can. The index row supplies the record numbers, a map holds the rows by number, and
 * a sorted copy is what callers see. A refresh compares the old and new numbers, and falls back to
 * a whole read when the held rows belong to another person or window.
 */
#include "recordkit/HeldChildRows.h"

#include <algorithm>
#include <unordered_set>

namespace recordkit {

// Only a reference is kept, so `records` must outlive this object.
HeldChildRows::HeldChildRows(const ChildRecords& records) : records_(records) {}

void HeldChildRows::forget()
{
    held_ = false;
    key_.clear();
    numbers_.clear();
    inWindow_.clear();
    ordered_.clear();
}

std::optional<std::vector<qint64>> HeldChildRows::readAll(const QString& person, const DateWindow& window)
{
    forget();
    std::optional<std::vector<qint64>> numbers = records_.indexedNumbers(person);
    if (!numbers)
        return std::nullopt;
    for (ChildRow& row : records_.listedIn(*numbers, window)) {
        const qint64 count = row.count;
        inWindow_.insert_or_assign(count, std::move(row));
    }
    held_ = true;
    key_ = records_.indexKey(person);
    window_ = window;
    // These are all the indexed numbers, including rows dated outside the window. A later refresh
    // thus knows such a row was already looked at and does not read it again.
    numbers_ = *numbers;
    order();
    return numbers;
}

std::optional<std::vector<qint64>> HeldChildRows::readChanged(const QString& person, const DateWindow& window,
                                                              std::span<const qint64> written)
{
    if (!holds(person, window))
        return readAll(person, window);
    std::optional<std::vector<qint64>> numbers = records_.indexedNumbers(person);
    if (!numbers) {
        forget();
        return std::nullopt;
    }
    const std::unordered_set<qint64> wasListed(numbers_.begin(), numbers_.end());
    const std::unordered_set<qint64> listed(numbers->begin(), numbers->end());
    const std::unordered_set<qint64> changed(written.begin(), written.end());
    // Rows no longer listed, and the written ones, are not held as they were.
    std::erase_if(inWindow_, [&](const auto& entry) {
        return !listed.contains(entry.first) || changed.contains(entry.first);
    });
    // Example: 1, 2 and 3 were listed, the index now has 2, 3 and 4, and 3 was written. Rows 1 and
    // 3 are dropped, 3 and 4 are read, and 2 stays as held.
    std::vector<qint64> toRead;
    for (const qint64 number : *numbers)
        if (changed.contains(number) || !wasListed.contains(number))
            toRead.push_back(number);
    if (!toRead.empty())
        for (ChildRow& row : records_.listedIn(toRead, window)) {
            const qint64 count = row.count;
            inWindow_.insert_or_assign(count, std::move(row));
        }
    numbers_ = *numbers;
    order();
    return numbers;
}

bool HeldChildRows::holds(const QString& person, const DateWindow& window) const
{
    // The key is computed again here, so a change of speciality also makes the held rows count as
    // foreign.
    return held_ && key_ == records_.indexKey(person) && window_.after == window.after &&
           window_.upTo == window.upTo;
}

void HeldChildRows::order()
{
    ordered_.clear();
    ordered_.reserve(inWindow_.size());
    for (const auto& [count, row] : inWindow_)
        ordered_.push_back(row);
    std::sort(ordered_.begin(), ordered_.end(), [](const ChildRow& a, const ChildRow& b) {
        // The map has no order of its own; the number settles equal dates, so the sequence is the
        // same after each refresh.
        return a.date != b.date ? a.date < b.date : a.count < b.count;
    });
}

} // namespace recordkit
