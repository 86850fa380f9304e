#include "platform/dao/FileFormat.h"

#include "platform/dao/Connection.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/SchemaSql.h"
#include "platform/dao/Storage.h"

#include <QByteArrayList>
#include <functional>
#include <optional>
#include <sqlite3.h>

namespace dao::detail {

namespace {

constexpr int currentFormat = 2;

int storedFormat(Connection& connection)
{
    Connection::Statement statement(connection, "SELECT value FROM _dao_database WHERE key = 'format'");
    return statement.step() ? sqlite3_column_int(statement.get(), 0) : 1;
}

void run(Connection& connection, const QByteArray& sql, const std::vector<Value>& values = {})
{
    Connection::Statement statement(connection, sql, Connection::Statement::FromCaller{});
    for (size_t i = 0; i < values.size(); ++i)
        storage::bind(statement.get(), int(i) + 1, values[i]);
    statement.finish();
}

QByteArrayList storedSql(Connection& connection, const char* type, const QString& table)
{
    Connection::Statement statement(connection,
                                    "SELECT sql FROM sqlite_master WHERE type = ? AND tbl_name = ? "
                                    "AND sql IS NOT NULL ORDER BY rowid");
    storage::bind(statement.get(), 1, Value(type));
    storage::bind(statement.get(), 2, Value(table));
    QByteArrayList sql;
    while (statement.step())
        sql += QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)),
                          sqlite3_column_bytes(statement.get(), 0));
    return sql;
}

// Runs one step of the upgrade in a savepoint. A step that would make two keys of a unique
// index equal (texts that differed only by what normalising removes) is undone and left out;
// the rows stay as they are.
void inSavepoint(Connection& connection, const std::function<void()>& step)
{
    connection.begin(false);
    try {
        step();
        connection.commit();
    } catch (const DaoError& error) {
        connection.rollback();
        if (error.number() != errDuplicateKey)
            throw;
    }
}

// SQLite cannot drop a CHECK constraint from a table, so a table whose Long binary fields
// refuse the empty text is built again without that refusal, in the way SQLite documents for
// such changes: a new table from the stored definition less the refusal, the rows copied with
// their row ids, the old table dropped, the new one renamed, the indexes made again and the
// counter's next number kept. Returns false when the table carries no such refusal.
bool rebuildWithoutLongBinaryRefusal(Connection& connection, const TableInfo& table)
{
    const QByteArrayList tableSql = storedSql(connection, "table", table.def.Name);
    if (tableSql.size() != 1)
        return false;
    QByteArray corrected = tableSql.front();
    for (const Field& field : table.def.Fields)
        if (field.Type == DataType::LongBinary)
            corrected.replace(zeroLengthConstraint(field), QByteArray());
    const QByteArray head = "CREATE TABLE " + table.quotedName + " (";
    if (corrected == tableSql.front() || !corrected.startsWith(head))
        return false;

    const QByteArrayList indexSql = storedSql(connection, "index", table.def.Name);
    std::optional<qint64> nextNumber;
    if (table.counterField >= 0) {
        Connection::Statement sequence(connection, "SELECT seq FROM sqlite_sequence WHERE name = ?");
        storage::bind(sequence.get(), 1, Value(table.def.Name));
        if (sequence.step())
            nextNumber = sqlite3_column_int64(sequence.get(), 0);
    }
    // A counter field is the row id itself; otherwise the row id is copied on its own.
    QByteArray columns = table.counterField < 0 ? "_rowid_" : "";
    for (const Field& field : table.def.Fields)
        columns += (columns.isEmpty() ? "" : ", ") + storage::quoted(field.Name);
    const QByteArray rebuilt = storage::quoted(QStringLiteral("_dao_rebuilt"));
    run(connection, "CREATE TABLE " + rebuilt + " (" + corrected.mid(head.size()));
    run(connection,
        "INSERT INTO " + rebuilt + " (" + columns + ") SELECT " + columns + " FROM " + table.quotedName);
    run(connection, "DROP TABLE " + table.quotedName);
    run(connection, "ALTER TABLE " + rebuilt + " RENAME TO " + table.quotedName);
    for (const QByteArray& sql : indexSql)
        run(connection, sql);
    if (nextNumber)
        run(connection, "UPDATE sqlite_sequence SET seq = ? WHERE name = ? AND seq < ?",
            {Value(*nextNumber), Value(table.def.Name), Value(*nextNumber)});
    return true;
}

// Indexes on text were ordered by the comparison of the earlier format; they are built again
// in the current order.
void reindexTexts(Connection& connection, const TableInfo& table)
{
    for (const Index& index : table.def.Indexes) {
        bool onText = false;
        for (const QString& name : index.Fields)
            onText = onText || isTextual(table.def.Fields[size_t(table.def.fieldPosition(name))].Type);
        if (onText)
            inSavepoint(connection, [&] { run(connection, "REINDEX " + sqliteIndexName(table.def, index)); });
    }
}

void upgrade(Connection& connection)
{
    connection.begin(true);
    try {
        // Another workstation may have upgraded the file while this one waited for the lock.
        if (storedFormat(connection) < currentFormat) {
            for (const QString& name : connection.tableNames()) {
                const auto table = connection.table(name);
                bool rebuilt = false;
                inSavepoint(connection,
                            [&] { rebuilt = rebuildWithoutLongBinaryRefusal(connection, *table); });
                if (!rebuilt)
                    reindexTexts(connection, *table);
            }
            writeFileFormat(connection);
        }
        connection.commit();
    } catch (const DaoError&) {
        connection.rollback();
        throw;
    }
}

} // namespace

void writeFileFormat(Connection& connection)
{
    run(connection, "INSERT OR REPLACE INTO _dao_database(key, value) VALUES ('format', ?)",
        {Value(QString::number(currentFormat))});
}

void upgradeFileFormat(Connection& connection)
{
    if (storedFormat(connection) >= currentFormat)
        return;
    try {
        upgrade(connection);
    } catch (const DaoError& error) {
        if (error.number() != errLocked && error.number() != errReadOnly)
            throw;
    }
}

} // namespace dao::detail
