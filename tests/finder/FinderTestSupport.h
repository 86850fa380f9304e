#pragma once

#include "platform/controls/RowListView.h"

#include <QString>
#include <QStringList>
#include <QTest>

namespace printing {
class RecordingSurface;
}

namespace findertest {

// A printer that records, in the printer's place until the test ends.
printing::RecordingSurface& recordingPrinter();

// The texts of a result list's column (0 for the rows' own texts), in the order shown.
inline QStringList listed(const controls::RowListView& list, int column = 0)
{
    QStringList texts;
    for (int i = 1; i <= list.ItemCount(); ++i)
        texts << list.ItemText(i, column);
    return texts;
}

// The user double-clicks a row, counted from 1.
inline void doubleClick(controls::RowListView& list, int index)
{
    list.setSelectedIndex(index);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.itemRect(index).center());
}

} // namespace findertest
