#pragma once

#include <QComboBox>
#include <QStringList>

namespace servicestest {

// The items of a combo box's list, in order.
inline QStringList comboItems(const QComboBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}

} // namespace servicestest
