#include "data/RecordNumbers.h"

#include "core/DatabaseHandles.h"
#include "platform/dao/Transaction.h"

#include <algorithm>

qint64 addNumberedRecord(dao::Recordset& table, const QString& tableName,
                         const std::function<void(dao::Recordset&)>& fill)
{
    return dbCorvane.AddNumbered(table, tableName, QStringLiteral("Count"), fill);
}

qint64 highestGivenNumber(dao::Database& database, const QString& tableName)
{
    dao::Recordset mark = database.OpenRecordset(
        QStringLiteral("SELECT \"Highest\" FROM \"Given Numbers\" WHERE \"Table Name\" = ?"), {dao::Value(tableName)});
    if (mark.AtEOF())
        return 0;
    const dao::Value value = mark.Fields(QStringLiteral("Highest"));
    return value.isNull() ? 0 : value.toLongLong();
}

void noteGivenNumber(dao::Database& database, const QString& tableName, qint64 number)
{
    bool marked = false;
    qint64 highest = 0;
    {
        dao::Recordset mark = database.OpenRecordset(
            QStringLiteral("SELECT \"Highest\" FROM \"Given Numbers\" WHERE \"Table Name\" = ?"), {dao::Value(tableName)});
        if (!mark.AtEOF()) {
            marked = true;
            const dao::Value value = mark.Fields(QStringLiteral("Highest"));
            highest = value.isNull() ? 0 : value.toLongLong();
        }
    }
    if (!marked)
        database.Execute(QStringLiteral("INSERT INTO \"Given Numbers\" (\"Table Name\", \"Highest\") VALUES (?, ?)"),
                         {dao::Value(tableName), dao::Value(number)});
    else if (number > highest)
        database.Execute(QStringLiteral("UPDATE \"Given Numbers\" SET \"Highest\" = ? WHERE \"Table Name\" = ?"),
                         {dao::Value(number), dao::Value(tableName)});
}

qint64 addRecordUnderNewNumber(dao::Database& database, dao::Recordset& table, const QString& tableName,
                               const std::function<void(dao::Recordset&)>& fill)
{
    dao::Transaction transaction(database, true);
    const qint64 highestEver = highestGivenNumber(database, tableName);
    // The table's own numbers count too: those given before the mark was kept.
    const qint64 number = database.AddNumbered(table, tableName, QStringLiteral("Count"), [&](dao::Recordset& row) {
        const qint64 byTable = row.Fields(QStringLiteral("Count")).toLongLong();
        if (byTable <= highestEver)
            row.SetField(QStringLiteral("Count"), dao::Value(highestEver + 1));
        if (fill)
            fill(row);
    });
    const qint64 given = std::max(number, highestEver + 1);
    noteGivenNumber(database, tableName, given);
    transaction.Commit();
    return given;
}
