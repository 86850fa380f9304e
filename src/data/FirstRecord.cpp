/*
 * Answers whether there is a row to work on, by moving to it or by querying for one.
 */
#include "data/FirstRecord.h"

#include "platform/dao/DaoError.h"

bool moveToFirstRecord(dao::Recordset& recordset)
{
    try {
        recordset.MoveFirst();
        return true;
    } catch (const dao::DaoError& error) {
        // Only the error for an empty table becomes false; other failures reach the caller.
        if (error.number() != dao::errNoCurrentRecord)
            throw;
        return false;
    }
}

bool tableHasRows(dao::Database& database, const char* table)
{
    return !database
                .OpenRecordset(QStringLiteral("SELECT 1 FROM \"%1\" LIMIT 1").arg(QLatin1String(table)), {})
                .AtEOF();
}
