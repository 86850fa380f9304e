/*
 * Both functions compare without case and put equals last: adding "b" to "a", "B", "c" passes "B"
 * and stops at "c".
 */
#include "windowkit/SortedList.h"

#include <QListWidget>

#include <algorithm>

void addSorted(QListWidget& list, const QString& text)
{
    int place = 0;
    while (place < list.count() && QString::compare(list.item(place)->text(), text, Qt::CaseInsensitive) <= 0)
        ++place;
    list.insertItem(place, text);
}

void fillSorted(QListWidget& list, QStringList texts)
{
    // Only a stable sort keeps equal entries in their incoming order.
    std::stable_sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    list.addItems(texts);
}
