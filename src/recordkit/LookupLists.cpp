#include "recordkit/LookupLists.h"

#include "platform/dao/Recordset.h"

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
