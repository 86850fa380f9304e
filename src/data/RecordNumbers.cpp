#include "data/RecordNumbers.h"

#include "core/DatabaseHandles.h"

qint64 addNumberedRecord(dao::Recordset& table, const QString& tableName,
                         const std::function<void(dao::Recordset&)>& fill)
{
    return dbCorvane.AddNumbered(table, tableName, QStringLiteral("Count"), fill);
}
