#include "data/KayitNumarasi.h"

#include "data/DatabaseHandles.h"

qint64 numaralikayitekle(dao::Recordset& table, const QString& tableName,
                         const std::function<void(dao::Recordset&)>& fill)
{
    return dbCorvane.AddNumbered(table, tableName, QStringLiteral("Count"), fill);
}
