#include "data/RecordNumbers.h"

#include "core/DatabaseHandles.h"
#include "platform/dao/Transaction.h"

#include <algorithm>

qint64 addNumberedRecord(dao::Recordset& table, const QString& tableName,
                         const std::function<void(dao::Recordset&)>& fill)
{
    return dbCorvane.AddNumbered(table, tableName, QStringLiteral("Count"), fill);
}

qint64 addRecordUnderNewNumber(dao::Database& database, dao::Recordset& table, const QString& tableName,
                               const std::function<void(dao::Recordset&)>& fill)
{
    dao::Transaction transaction(database, true);
    qint64 highestEver = 0;
    bool marked = false;
    {
        dao::Recordset mark = database.OpenRecordset(
            QStringLiteral("SELECT \"Highest\" FROM \"Given Numbers\" WHERE \"Table Name\" = ?"), {dao::Value(tableName)});
        if (!mark.AtEOF()) {
            marked = true;
            const dao::Value value = mark.Fields(QStringLiteral("Highest"));
            highestEver = value.isNull() ? 0 : value.toLongLong();
        }
    }
    // The table's own numbers count too: those given before the mark was kept.
    const qint64 number = database.AddNumbered(table, tableName, QStringLiteral("Count"), [&](dao::Recordset& row) {
        const qint64 byTable = row.Fields(QStringLiteral("Count")).toLongLong();
        if (byTable <= highestEver)
            row.SetField(QStringLiteral("Count"), dao::Value(highestEver + 1));
        if (fill)
            fill(row);
    });
    const qint64 given = std::max(number, highestEver + 1);
    if (marked)
        database.Execute(QStringLiteral("UPDATE \"Given Numbers\" SET \"Highest\" = ? WHERE \"Table Name\" = ?"),
                          {dao::Value(given), dao::Value(tableName)});
    else
        database.Execute(QStringLiteral("INSERT INTO \"Given Numbers\" (\"Table Name\", \"Highest\") VALUES (?, ?)"),
                          {dao::Value(tableName), dao::Value(given)});
    transaction.Commit();
    return given;
}
