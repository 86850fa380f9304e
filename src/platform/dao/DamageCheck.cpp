/*
 * Reads a possibly damaged SQLite file without upgrading its format, so that looking leaves it as
 * found. Both entry points open their own connection, query it through the helpers here and close
 * it. The helpers turn a DaoError into an empty optional, so one unreadable table or index costs
 * one answer and not the whole result.
 */
#include "platform/dao/DamageCheck.h"

#include "platform/dao/Connection.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Storage.h"

#include <sqlite3.h>

namespace dao {

namespace {

using detail::Connection;

// The text is copied, since SQLite's pointer is valid only until the next step; an SQL NULL gives
// a null QString.
QString columnText(sqlite3_stmt* statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
}

// The texts of a statement's first column, or nothing when it fails part of the way.
std::optional<QStringList> texts(Connection& connection, const QByteArray& sql, const QString& parameter = {})
{
    try {
        Connection::Statement statement(connection, sql);
        // Null means the SQL has no parameter; an empty but non-null string would still be bound.
        if (!parameter.isNull())
            storage::bind(statement.get(), 1, Value(parameter));
        QStringList result;
        while (statement.step())
            result << columnText(statement.get(), 0);
        return result;
    } catch (const DaoError&) {
        return std::nullopt;
    }
}

std::optional<qint64> count(Connection& connection, const QByteArray& sql)
{
    try {
        Connection::Statement statement(connection, sql);
        if (statement.step())
            return sqlite3_column_int64(statement.get(), 0);
    } catch (const DaoError&) {
    }
    return std::nullopt;
}

} // namespace

QStringList CheckIntegrity(const QString& path, int limit)
{
    std::shared_ptr<Connection> connection;
    try {
        connection = Connection::open(path, Connection::Upgrade::Skip);
    } catch (const DaoError& error) {
        if (error.number() == errFileNotFound)
            throw;
        return {error.message()};
    }
    const std::optional<QStringList> found =
        texts(*connection, "PRAGMA integrity_check(" + QByteArray::number(std::max(1, limit)) + ")");
    connection->close();
    if (!found)
        return {QStringLiteral("The integrity check could not read the file to its end.")};
    // SQLite reports a file without problems as the single row "ok".
    if (*found == QStringList{QStringLiteral("ok")})
        return {};
    return *found;
}

QHash<QString, std::optional<qint64>> CountRows(const QString& path)
{
    QHash<QString, std::optional<qint64>> rows;
    std::shared_ptr<Connection> connection;
    try {
        connection = Connection::open(path, Connection::Upgrade::Skip);
    } catch (const DaoError&) {
        return rows;
    }
    QStringList tables;
    try {
        tables = connection->tableNames();
    } catch (const DaoError&) {
    }
    for (const QString& table : tables) {
        const QByteArray quoted = storage::quoted(table);
        // NOT INDEXED forces the count through the table's own rows; SQLite could otherwise count
        // through an index.
        std::optional<qint64> most = count(*connection, "SELECT count(*) FROM " + quoted + " NOT INDEXED");
        const auto indexes =
            texts(*connection, "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ?", table);
        for (const QString& index : indexes.value_or(QStringList())) {
            const auto through = count(*connection, "SELECT count(*) FROM " + quoted + " INDEXED BY " +
                                                        storage::quoted(index));
            // Rows failing and indexes yielding 90 and 100 give 100; a failed count never replaces
            // a number.
            if (through && (!most || *through > *most))
                most = through;
        }
        rows.insert(table, most);
    }
    connection->close();
    return rows;
}

} // namespace dao
