#include "windowkit/SortedList.h"

#include <QListWidget>

void addSorted(QListWidget& list, const QString& text)
{
    int place = 0;
    while (place < list.count() && QString::compare(list.item(place)->text(), text, Qt::CaseInsensitive) <= 0)
        ++place;
    list.insertItem(place, text);
}
