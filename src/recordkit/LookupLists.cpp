/*
 * Adds typed names to a lookup table and typed texts to a combo box, testing first for an equal
 * entry; the table's name is cut to `size` before the seek, so it is sought as it would be stored.
 */
#include "recordkit/LookupLists.h"

#include "platform/dao/Recordset.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace recordkit {

void addToLookupList(dao::Recordset& list, const QString& field, const QString& name, int size)
{
    const QString listed = name.left(size);
    if (listed.isEmpty())
        return;
    list.Seek(QStringLiteral("="), dao::Value(listed));
    if (!list.NoMatch())
        return;
    list.AddNew();
    list.SetField(field, dao::Value(listed));
    list.Update();
}

} // namespace recordkit

void recordkit::addTypedItem(QComboBox* box)
{
    const QString typed = box->currentText();
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i) == typed)
            return;
    // Keeps the new item and its selection from reaching the box's listeners as a change.
    const QSignalBlocker quiet(box);
    box->addItem(typed);
    box->setCurrentIndex(box->count() - 1);
}
