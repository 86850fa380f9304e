/*
 * Passes a database handle's calls on to the connection it shares with its copies and with the
 * recordsets it opens. Work on the file goes through one check that the connection exists and is
 * open; otherwise 3420 is raised before SQLite is called. Opening a recordset chooses between
 * walking a stored table and running a statement, while changes by SQL are bound, run and noted on
 * the connection. Adding a numbered row joins these parts: it reads the highest key and writes the
 * next one inside a single transaction.
 */
#include "platform/dao/Database.h"

#include "platform/dao/Connection.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/QueryRecordset.h"
#include "platform/dao/Storage.h"
#include "platform/dao/TableRecordset.h"
#include "platform/dao/Transaction.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <sqlite3.h>

namespace dao {

Database::Database(std::shared_ptr<detail::Connection> connection) : connection_(std::move(connection)) {}

// A handle made by the default constructor and one whose connection was closed through another
// copy are treated alike.
detail::Connection& Database::connection() const
{
    if (!connection_ || !connection_->isOpen())
        raise(errObjectClosed);
    return *connection_;
}

std::shared_ptr<detail::Connection> Database::sharedConnection() const
{
    // Called only for its check; the pointer itself is handed out below.
    connection();
    return connection_;
}

bool Database::isOpen() const
{
    return connection_ && connection_->isOpen();
}

void Database::Close()
{
    // The pointer is kept after closing, so copies and recordsets still reach the same object and
    // find it closed.
    if (connection_)
        connection_->close();
}

QString Database::Name() const
{
    return connection().path();
}

CollatingOrder Database::collatingOrder() const
{
    return connection().collation().order();
}

QStringList Database::TableNames() const
{
    return connection().tableNames();
}

TableDef Database::GetTableDef(const QString& name) const
{
    return connection().table(name)->def;
}

void Database::AppendTableDef(const TableDef& def)
{
    connection().appendTable(def);
}

void Database::AppendIndex(const QString& tableName, const Index& index)
{
    connection().appendIndex(tableName, index);
}

void Database::AppendField(const QString& tableName, const Field& field)
{
    connection().appendField(tableName, field);
}

Recordset Database::OpenRecordset(const QString& source)
{
    auto& db = connection();
    // Names are tried before query words, so a stored table called "Select list" opens as a table.
    if (auto table = db.findTable(source, false))
        return Recordset(std::make_shared<detail::TableRecordset>(connection_, table));
    // A query is run without reading the table definitions again, which would cost more
    // than a small query itself.
    static const QRegularExpression wordEnd(QStringLiteral("[\\s(*]"));
    // Trimming keeps a leading line break from giving an empty word; cutting at "*" or "(" makes
    // "SELECT*FROM t" yield "SELECT".
    const QString firstWord = source.trimmed().section(wordEnd, 0, 0);
    static const QStringList queryWords = {QStringLiteral("select"), QStringLiteral("with"),
                                           QStringLiteral("pragma"), QStringLiteral("values")};
    if (queryWords.contains(firstWord.toLower()))
        return OpenRecordset(source, {});
    // Anything else names a table, perhaps one that another process has just added.
    if (auto table = db.findTable(source))
        return Recordset(std::make_shared<detail::TableRecordset>(connection_, table));
    raise(errTableNotFound, source);
}

Recordset Database::OpenRecordset(const QString& sql, const std::vector<Value>& parameters)
{
    connection();
    return Recordset(std::make_shared<detail::QueryRecordset>(connection_, sql, parameters));
}

qint64 Database::Execute(const QString& sql, const std::vector<Value>& parameters)
{
    auto& db = connection();
    detail::Connection::Statement statement(db, sql.toUtf8(), detail::Connection::Statement::FromCaller{});
    // SQLite would read an unbound mark as Null without complaint, so the counts must agree
    // exactly; a value too many is refused as well.
    if (sqlite3_bind_parameter_count(statement.get()) != int(parameters.size()))
        throw DaoError(errTooFewParameters, QStringLiteral("Too few parameters. Expected %1.")
                                                .arg(sqlite3_bind_parameter_count(statement.get())));
    // SQLite counts marks from 1: parameters[0] goes to mark 1.
    for (size_t i = 0; i < parameters.size(); ++i)
        storage::bind(statement.get(), int(i) + 1, parameters[i]);
    // Noted whether the statement ran or failed half-way: either may have changed the file.
    const auto noted = qScopeGuard([&db] { db.noteChange(); });
    statement.finish();
    // Read only after the statement has finished, when SQLite sets this count; rows changed by
    // triggers are not in it.
    return sqlite3_changes64(db.handle());
}

ChangeMark Database::changeMark() const
{
    detail::Connection& open = connection();
    // Two connections can have equal change counts, so the serial keeps their marks apart.
    return {open.serial(), sqlite3_total_changes64(open.handle()), open.dataVersion()};
}

bool Database::inTransaction() const
{
    // SQLite leaves autocommit mode while a transaction or an outer savepoint is open.
    return sqlite3_get_autocommit(connection().handle()) == 0;
}

bool Database::fileMoved() const
{
    int moved = 0;
    // When the file system cannot answer, the file counts as not moved.
    return sqlite3_file_control(connection().handle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
           moved != 0;
}

StoredKind Database::storedKind(const QString& name) const
{
    detail::Connection& open = connection();
    return detail::storedKind(open.handle(), name, open.path());
}

void Database::requireTable(const QString& name) const
{
    detail::Connection& open = connection();
    detail::requireTable(open.handle(), name, open.path());
}

void Database::setInterruption(std::function<bool()> stop)
{
    connection().setInterruption(std::move(stop));
}

void Database::BeginTrans(bool immediate)
{
    connection().begin(immediate);
}

void Database::CommitTrans()
{
    connection().commit();
}

void Database::Rollback()
{
    connection().rollback();
}

qint64 Database::AddNumbered(Recordset& table, const QString& tableName, const QString& keyField,
                             const std::function<void(Recordset&)>& fill)
{
    auto& db = connection();
    const auto info = db.table(tableName);
    const QString field = info->def.Fields[size_t(info->field(keyField))].Name;
    // The write lock must be held before the highest number is read; otherwise two workstations
    // could both read 41 and both add 42.
    Transaction transaction(*this, true);
    qint64 next = 1;
    {
        detail::Connection::Statement highest(db, "SELECT max(" + storage::quoted(field) + ") FROM " +
                                                      info->quotedName);
        // On an empty table max() still returns one row, holding Null, so the type is tested too
        // and the number stays 1. With 41 as the highest, it becomes 42.
        if (highest.step() && sqlite3_column_type(highest.get(), 0) != SQLITE_NULL)
            next = sqlite3_column_int64(highest.get(), 0) + 1;
    }
    table.AddNew();
    // A refused row must not stay pending: a later Update would write the number outside
    // this transaction.
    auto cancel = qScopeGuard([&table] {
        // If filling or updating throws, this runs before the transaction object is destroyed, as
        // locals end in reverse order.
        if (table.isOpen() && table.EditMode() != EditMode::None)
            table.CancelUpdate();
    });
    table.SetField(field, Value(next));
    if (fill)
        fill(table);
    table.Update();
    cancel.dismiss();
    transaction.Commit();
    return next;
}

Database CreateDatabase(const QString& path, CollatingOrder order)
{
    return Database(detail::Connection::create(path, order));
}

Database CreateDatabase(const QString& path, const QString& locale)
{
    return CreateDatabase(path, collatingOrderFromLocale(locale));
}

Database OpenDatabase(const QString& path)
{
    return Database(detail::Connection::open(path));
}

Database OpenDatabaseReadOnly(const QString& path)
{
    return Database(detail::Connection::openReadOnly(path));
}

} // namespace dao
