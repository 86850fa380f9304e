/*
 * Gives new records their number in `Count`, by one of two ways. The plain way leaves the choice
 * to AddNumbered on the main database. The other also reads the table's mark in `Given Numbers`,
 * lifts the new row above it and writes the mark back before the commit.
 */
#include "data/RecordNumbers.h"

#include "core/DatabaseHandles.h"
#include "platform/dao/Transaction.h"

#include <algorithm>
#include <optional>

qint64 addNumberedRecord(dao::Recordset& table, const QString& tableName,
                         const std::function<void(dao::Recordset&)>& fill)
{
    return dbCorvane.AddNumbered(table, tableName, QStringLiteral("Count"), fill);
}

namespace {

// The table's row of `Given Numbers`: its highest number given (0 for a Null), or none.
std::optional<qint64> givenNumbersMark(dao::Database& database, const QString& tableName)
{
    dao::Recordset mark = database.OpenRecordset(
        QStringLiteral("SELECT \"Highest\" FROM \"Given Numbers\" WHERE \"Table Name\" = ?"), {dao::Value(tableName)});
    if (mark.AtEOF())
        return std::nullopt;
    const dao::Value value = mark.Fields(QStringLiteral("Highest"));
    return value.isNull() ? 0 : value.toLongLong();
}

} // namespace

qint64 highestGivenNumber(dao::Database& database, const QString& tableName)
{
    return givenNumbersMark(database, tableName).value_or(0);
}

void noteGivenNumber(dao::Database& database, const QString& tableName, qint64 number)
{
    const std::optional<qint64> highest = givenNumbersMark(database, tableName);
    // A missing row needs an INSERT, while a row holding Null counts as 0 and is updated. A number
    // equal to the mark or below it writes nothing.
    if (!highest)
        database.Execute(QStringLiteral("INSERT INTO \"Given Numbers\" (\"Table Name\", \"Highest\") VALUES (?, ?)"),
                         {dao::Value(tableName), dao::Value(number)});
    else if (number > *highest)
        database.Execute(QStringLiteral("UPDATE \"Given Numbers\" SET \"Highest\" = ? WHERE \"Table Name\" = ?"),
                         {dao::Value(number), dao::Value(tableName)});
}

qint64 addRecordUnderNewNumber(dao::Database& database, dao::Recordset& table, const QString& tableName,
                               const std::function<void(dao::Recordset&)>& fill)
{
    // Begun before the mark is read, so that the mark, the row and the raised mark belong to one
    // unit of work.
    dao::Transaction transaction(database, true);
    const qint64 highestEver = highestGivenNumber(database, tableName);
    // The table's own numbers count too: those given before the mark was kept.
    const qint64 number = database.AddNumbered(table, tableName, QStringLiteral("Count"), [&](dao::Recordset& row) {
        const qint64 byTable = row.Fields(QStringLiteral("Count")).toLongLong();
        // With a mark of 10 and a proposed 8, the row gets 11; a proposed 13 stays. `fill` runs
        // afterwards and so finds the settled number in the row.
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
