/*
 * Updates the list in place by finding the equal runs at both ends and replacing only what lies
 * between them.
 */
#include "recordkit/NumberList.h"

#include <QListWidget>

namespace recordkit {

void showNumbers(QListWidget& list, const std::vector<qint64>& numbers)
{
    const std::size_t had = static_cast<std::size_t>(list.count());
    const auto same = [&](std::size_t row, std::size_t at) {
        return list.item(static_cast<int>(row))->text() == QString::number(numbers[at]);
    };
    std::size_t before = 0;
    while (before < had && before < numbers.size() && same(before, before))
        ++before;
    std::size_t after = 0;
    // Leaving out `before` keeps an entry from counting in both runs: items 5, 5 against the
    // number 5 give before 1 and after 0, so one item goes.
    while (after < had - before && after < numbers.size() - before &&
           same(had - 1 - after, numbers.size() - 1 - after))
        ++after;
    list.setCurrentRow(-1);
    // The row stays at `before` because later items move up; takeItem hands over the item, hence
    // the delete.
    for (std::size_t gone = before; gone < had - after; ++gone)
        delete list.takeItem(static_cast<int>(before));
    for (std::size_t i = before; i < numbers.size() - after; ++i)
        list.insertItem(static_cast<int>(i), QString::number(numbers[i]));
}

} // namespace recordkit
