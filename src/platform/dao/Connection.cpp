#include "platform/dao/Connection.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/FileFormat.h"
#include "platform/dao/FileSharing.h"
#include "platform/dao/JetLike.h"
#include "platform/dao/NameMatch.h"
#include "platform/dao/ReadOnlyOpen.h"
#include "platform/dao/ReplacedFile.h"
#include "platform/dao/RowTest.h"
#include "platform/dao/SchemaSql.h"
#include "platform/dao/SqliteErrors.h"
#include "platform/dao/Storage.h"
#include "platform/files/WriteGate.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QtGlobal>
#include <atomic>
#include <sqlite3.h>
#include <utility>

namespace dao::detail {

namespace {

constexpr int busyTimeoutMs = 10000;

// Asks the program's write gate before a write is committed; a refusal is kept for the
// error the commit then fails with. The commit holds the file's write lock: the gate answers
// at once here, and any wait of its has been made before the write began (awaitBeforeWrite).
int commitHook(void* refusal)
{
    *static_cast<QString*>(refusal) = files::writeRefusal(files::GatedWrite::Commit);
    return static_cast<QString*>(refusal)->isEmpty() ? 0 : 1;
}

// The transactions this thread holds open, over all its connections: a wait of the gate is
// made only while it holds none (and with them no database lock).
thread_local int transactionsOfThread = 0;

// Before a write that takes a database's write lock of its own: the gate may wait while this
// thread holds no lock.
void awaitBeforeWrite()
{
    if (transactionsOfThread == 0)
        files::awaitWriteGate();
}

// Whether stepping `statement` first may write a database outside a transaction: settings of
// the connection (PRAGMA) are no write of the data.
bool writesOutsideTransaction(sqlite3* db, sqlite3_stmt* statement)
{
    if (sqlite3_stmt_busy(statement) || sqlite3_stmt_readonly(statement) || !sqlite3_get_autocommit(db))
        return false;
    const char* sql = sqlite3_sql(statement);
    while (sql && (*sql == ' ' || *sql == '\n' || *sql == '\t' || *sql == '\r'))
        ++sql;
    return !(sql && sqlite3_strnicmp(sql, "PRAGMA", 6) == 0);
}

int compareText(void* collation, int aLength, const void* a, int bLength, const void* b)
{
    return static_cast<const TextCollation*>(collation)->compare(static_cast<const char*>(a), aLength,
                                                                 static_cast<const char*>(b), bLength);
}

void likeFunction(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return sqlite3_result_null(context);
    const auto* pattern = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int patternLength = sqlite3_value_bytes(argv[0]);
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    const int textLength = sqlite3_value_bytes(argv[1]);
    char32_t escape = 0;
    if (argc == 3) {
        const auto* escapeText = sqlite3_value_text(argv[2]);
        int i = 0;
        if (sqlite3_value_bytes(argv[2]) > 0)
            escape = nextCodePoint(escapeText, sqlite3_value_bytes(argv[2]), i);
    }
    const auto* collation = static_cast<const TextCollation*>(sqlite3_user_data(context));
    sqlite3_result_int(context,
                       jetLike(*collation, pattern, patternLength, text, textLength, escape) ? 1 : 0);
}

const char* const metadataSchema[] = {
    "CREATE TABLE _dao_database(key TEXT PRIMARY KEY, value TEXT)",
    "CREATE TABLE _dao_tables(position INTEGER PRIMARY KEY, name TEXT NOT NULL)",
    "CREATE TABLE _dao_fields(table_name TEXT NOT NULL, position INTEGER NOT NULL, name TEXT NOT NULL, "
    "type INTEGER NOT NULL, size INTEGER NOT NULL, attributes INTEGER NOT NULL, "
    "allow_zero_length INTEGER NOT NULL, required INTEGER NOT NULL, default_value TEXT, "
    "PRIMARY KEY(table_name, position))",
    "CREATE TABLE _dao_indexes(table_name TEXT NOT NULL, position INTEGER NOT NULL, name TEXT NOT NULL, "
    "fields TEXT NOT NULL, is_primary INTEGER NOT NULL, is_unique INTEGER NOT NULL, "
    "ignore_nulls INTEGER NOT NULL, PRIMARY KEY(table_name, position))",
};

QString text(sqlite3_stmt* statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

std::shared_ptr<TableInfo> makeInfo(TableDef def)
{
    auto info = std::make_shared<TableInfo>();
    info->def = std::move(def);
    info->quotedName = storage::quoted(info->def.Name);
    info->selectList = "_rowid_";
    for (size_t i = 0; i < info->def.Fields.size(); ++i) {
        const Field& field = info->def.Fields[i];
        info->selectList += ", " + storage::quoted(field.Name);
        info->fieldByName.insert(field.Name, int(i));
        info->fieldByFoldedName.insert(foldName(field.Name), int(i));
        if (field.isCounter())
            info->counterField = int(i);
    }
    return info;
}

} // namespace

int TableInfo::field(const QString& name) const
{
    const auto exact = fieldByName.constFind(name);
    if (exact != fieldByName.constEnd())
        return exact.value();
    const auto found = fieldByFoldedName.constFind(foldName(name));
    if (found == fieldByFoldedName.constEnd())
        raise(errFieldNotFound, name);
    return found.value();
}

std::shared_ptr<Connection> Connection::open(const QString& path, Upgrade upgrade)
{
    return openFile(path, upgrade, false);
}

std::shared_ptr<Connection> Connection::openReadOnly(const QString& path)
{
    return openFile(path, Upgrade::Skip, true);
}

std::shared_ptr<Connection> Connection::openFile(const QString& path, Upgrade upgrade, bool readOnly)
{
    if (!QFileInfo(path).isFile())
        raise(errFileNotFound, path);
    shareTheFilesSqliteMakes();
    sqlite3* db = nullptr;
    const int code =
        readOnly ? sqlite3_open_v2(readOnlyUri(path).constData(), &db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr)
                 : sqlite3_open_v2(path.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::shared_ptr<Connection> connection(new Connection);
    connection->readOnly_ = readOnly;
    connection->attach(db, path);
    if (code != SQLITE_OK)
        failWith(db, code, path);
    if (readOnly) {
        lockDown(db);
        // The tables this layer reads at every opening.
        for (const char* table : {"_dao_database", "_dao_tables", "_dao_fields", "_dao_indexes"})
            requireTable(db, QString::fromLatin1(table), path);
    }

    // The collating order is kept in the file; a file without it is not one of ours.
    QString locale;
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT value FROM _dao_database WHERE key = 'locale'", -1, &statement,
                                nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW)
            locale = text(statement, 0);
        sqlite3_finalize(statement);
    }
    if (rc == SQLITE_ERROR || (rc == SQLITE_DONE && locale.isEmpty()))
        raise(errUnrecognizedFormat, path);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        raise(errFileInUse, path);
    if (rc != SQLITE_ROW)
        failWith(db, rc, path);
    connection->installCollation(collatingOrderFromLocale(locale));
    connection->loadSchema();
    if (upgrade == Upgrade::Run)
        upgradeFileFormat(*connection);
    return connection;
}

std::shared_ptr<Connection> Connection::create(const QString& path, CollatingOrder order)
{
    if (QFileInfo::exists(path))
        raise(errDatabaseExists);
    shareTheFilesSqliteMakes();
    sqlite3* db = nullptr;
    const int code =
        sqlite3_open_v2(path.toUtf8().constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::shared_ptr<Connection> connection(new Connection);
    connection->attach(db, path);
    if (code != SQLITE_OK)
        failWith(db, code, path);
    connection->installCollation(order);
    // A file that could not be made whole is not left behind half made. The creation's own
    // error goes on to the caller, so a failing close is only logged.
    auto discard = qScopeGuard([&connection, &path] {
        try {
            connection->close();
        } catch (const DaoError& error) {
            qWarning("The half-made database could not be closed: %s", error.what());
        }
        QFile::remove(path);
    });
    connection->begin(true);
    for (const char* sql : metadataSchema)
        connection->execute(sql);
    Statement insert(*connection, "INSERT INTO _dao_database(key, value) VALUES ('locale', ?)");
    storage::bind(insert.get(), 1, Value(localeOf(order)));
    insert.finish();
    writeFileFormat(*connection);
    connection->commit();
    discard.dismiss();
    return connection;
}

void Connection::attach(sqlite3* db, const QString& path)
{
    static std::atomic<quint64> openings{0};
    db_ = db;
    serial_ = ++openings;
    path_ = path;
    if (!db)
        return;
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    sqlite3_commit_hook(db, commitHook, &gateRefusal_);
}

void Connection::installCollation(CollatingOrder order)
{
    collation_ = std::make_unique<TextCollation>(order);
    check(sqlite3_create_collation(db_, "JET", SQLITE_UTF8, collation_.get(), compareText));
    for (int arguments : {2, 3})
        check(sqlite3_create_function(db_, "like", arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                      collation_.get(), likeFunction, nullptr, nullptr));
    check(installRowTest(db_));
    // Shared files on a network need the rollback journal; a file left in WAL mode is put back
    // (a file only read is left as it is).
    if (readOnly_) {
        execute("PRAGMA cache_size=-16384");
        return;
    }
    bool writeAhead = false;
    {
        Statement mode(*this, "PRAGMA journal_mode");
        writeAhead =
            mode.step() && text(mode.get(), 0).compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    }
    if (writeAhead)
        execute("PRAGMA journal_mode=DELETE");
    execute("PRAGMA cache_size=-16384");
    // A row that INSERT OR REPLACE or UPDATE OR REPLACE deletes to make room is deleted as any
    // other: the file's delete triggers see it (the engine's default passes them over).
    execute("PRAGMA recursive_triggers=ON");
}

Connection::~Connection()
{
    close();
}

void Connection::close()
{
    if (!db_)
        return;
    for (sqlite3_stmt* statement : std::as_const(statements_))
        sqlite3_finalize(statement);
    for (sqlite3_stmt* statement : std::as_const(callerStatements_))
        sqlite3_finalize(statement);
    for (sqlite3_stmt* statement : std::as_const(readerStatements_))
        sqlite3_finalize(statement);
    statements_.clear();
    callerStatements_.clear();
    readerStatements_.clear();
    if (depth_ > 0) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        --transactionsOfThread;
    }
    depth_ = 0;
    sqlite3_close_v2(db_);
    db_ = nullptr;
    ++changeStamp_;
}

sqlite3* Connection::handle() const
{
    if (!db_)
        raise(errObjectClosed);
    return db_;
}

void Connection::setInterruption(std::function<bool()> stop)
{
    interruption_ = std::move(stop);
    constexpr int stepsBetweenChecks = 1000;
    if (interruption_)
        sqlite3_progress_handler(handle(), stepsBetweenChecks, &Connection::askInterruption, this);
    else
        sqlite3_progress_handler(handle(), 0, nullptr, nullptr);
}

int Connection::askInterruption(void* connection) noexcept
{
    // Called from inside SQLite, which no error may cross: the layer's error the check throws is
    // kept for the statement's caller, and the statement ends. Anything else is a fault of the
    // check, which ends the program where it happened rather than pass SQLite's frames.
    auto* self = static_cast<Connection*>(connection);
    try {
        return self->interruption_() ? 1 : 0;
    } catch (const DaoError&) {
        self->interruptionError_ = std::current_exception();
        return 1;
    }
}

void Connection::fail(int code)
{
    if (code == SQLITE_INTERRUPT && interruptionError_)
        std::rethrow_exception(std::exchange(interruptionError_, nullptr));
    // The program's gate refused the commit: the write is undone and the caller told why in
    // the program's words.
    if (code == SQLITE_CONSTRAINT_COMMITHOOK && !gateRefusal_.isEmpty())
        throw DaoError(0, std::exchange(gateRefusal_, QString()), path_);
    // Once the gate refuses every write (another workstation writes the folder unseen), a step
    // that fails meanwhile for what the other does (a file it replaced, a lock it holds, a
    // write of the file under it) is told as that, not by the engine's number.
    const int primary = code & 0xff;
    if (primary == SQLITE_READONLY || primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_IOERR ||
        primary == SQLITE_PROTOCOL)
        if (const QString refusal = files::writeRefusal(); !refusal.isEmpty())
            throw DaoError(0, refusal, path_);
    // While the program cannot yet tell whether another workstation writes the folder unseen,
    // such a failure may be its doing: it is told as a failed write of the file, in the
    // system's words, and never as a file maintenance or restore that may not have run.
    // (A busy or locked file keeps its own number: the locks of every other workstation do that.)
    if (primary == SQLITE_READONLY || primary == SQLITE_IOERR || primary == SQLITE_PROTOCOL)
        if (const QString unsure = files::unsureWriteFailure(path_, QString::fromUtf8(sqlite3_errmsg(db_)));
            !unsure.isEmpty())
            throw DaoError(0, unsure, path_);
    // SQLite refuses to write into a file that has been renamed over or deleted since it
    // was opened.
    if (code == SQLITE_READONLY_DBMOVED)
        noticeReplacedFile(path_);
    failWith(db_, code, path_);
}

Connection::Statement::Statement(Connection& connection, const QByteArray& sql)
    : connection_(connection), statement_(connection.prepare(sql))
{
}

Connection::Statement::Statement(Connection& connection, const QByteArray& sql, FromCaller)
    : connection_(connection), statement_(connection.prepare(sql, true))
{
}

Connection::Statement::Statement(Connection& connection, sqlite3_stmt* statement)
    : connection_(connection), statement_(statement)
{
    connection.handle();
}

sqlite3_stmt* Connection::prepare(const QByteArray& sql, bool fromCaller)
{
    constexpr int callerCacheSize = 64;
    sqlite3* db = handle();
    auto& cache = fromCaller ? callerStatements_ : statements_;
    if (sqlite3_stmt* cached = cache.value(sql))
        return cached;
    if (fromCaller && callerStatements_.size() >= callerCacheSize) {
        // No statement is running between two calls of the layer, so all can go.
        for (sqlite3_stmt* statement : std::as_const(callerStatements_))
            sqlite3_finalize(statement);
        callerStatements_.clear();
    }
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    const int code = sqlite3_prepare_v3(db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                        &statement, &tail);
    if (code != SQLITE_OK)
        fail(code);
    if (!statement)
        throw DaoError(errSyntax, QStringLiteral("Empty statement."));
    while (tail && *tail && (*tail == ' ' || *tail == '\n' || *tail == '\t' || *tail == '\r' || *tail == ';'))
        ++tail;
    if (tail && *tail) {
        sqlite3_finalize(statement);
        raise(errSqlTrailingCharacters);
    }
    cache.insert(sql, statement);
    return statement;
}

sqlite3_stmt* Connection::takeReaderStatement(const QByteArray& sql, int& code)
{
    sqlite3* db = handle();
    code = SQLITE_OK;
    if (sqlite3_stmt* kept = readerStatements_.take(sql))
        return kept;
    sqlite3_stmt* statement = nullptr;
    code = sqlite3_prepare_v3(db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                              nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}

void Connection::giveBackReaderStatement(const QByteArray& sql, sqlite3_stmt* statement)
{
    constexpr qsizetype readerCacheSize = 32;
    if (statement == nullptr)
        return;
    if (!db_ || readerStatements_.contains(sql) || readerStatements_.size() >= readerCacheSize) {
        sqlite3_finalize(statement);
        return;
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    readerStatements_.insert(sql, statement);
}

Connection::Statement::~Statement()
{
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

bool Connection::Statement::step()
{
    if (writesOutsideTransaction(connection_.db_, statement_))
        awaitBeforeWrite();
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    connection_.fail(code);
}

void Connection::Statement::finish()
{
    while (step()) {
    }
}

void Connection::execute(const char* sql)
{
    Statement statement(*this, QByteArray(sql));
    statement.finish();
}

void Connection::begin(bool immediate)
{
    if (depth_ == 0) {
        awaitBeforeWrite();
        execute(immediate ? "BEGIN IMMEDIATE" : "BEGIN");
        ++transactionsOfThread;
    } else {
        execute(("SAVEPOINT s" + QByteArray::number(depth_)).constData());
    }
    ++depth_;
}

void Connection::commit()
{
    if (depth_ <= 0)
        raise(errNoTransaction);
    if (depth_ == 1) {
        execute("COMMIT");
        --transactionsOfThread;
    } else {
        execute(("RELEASE s" + QByteArray::number(depth_ - 1)).constData());
    }
    --depth_;
}

void Connection::rollback()
{
    if (depth_ <= 0)
        raise(errNoTransaction);
    ++changeStamp_;
    if (depth_ == 1) {
        // A failed statement may already have ended the transaction; then there is nothing to undo.
        if (!sqlite3_get_autocommit(handle()))
            execute("ROLLBACK");
        --transactionsOfThread;
    } else {
        const QByteArray name = "s" + QByteArray::number(depth_ - 1);
        execute(("ROLLBACK TO " + name).constData());
        execute(("RELEASE " + name).constData());
    }
    --depth_;
    loadSchema();
}

qint64 Connection::dataVersion()
{
    Statement version(*this, "PRAGMA data_version");
    return version.step() ? sqlite3_column_int64(version.get(), 0) : -1;
}

void Connection::loadSchema()
{
    // Taken before the definitions are read: a change committed by another connection while
    // they are read then counts as not yet seen, and the next refresh reads them again.
    const qint64 version = dataVersion();
    StoredDefinitions stored = readDefinitions({});
    tables_.clear();
    for (auto it = stored.defs.begin(); it != stored.defs.end(); ++it)
        tables_.insert(it.key(), makeInfo(std::move(it.value())));
    tableOrder_ = stored.order;
    schemaVersion_ = version;
}

void Connection::refreshSchema()
{
    if (dataVersion() != schemaVersion_)
        loadSchema();
}

void Connection::reloadTable(const QString& storedName)
{
    StoredDefinitions stored = readDefinitions(storedName);
    const QString key = foldName(storedName);
    if (stored.defs.isEmpty()) {
        tables_.remove(key);
        tableOrder_.removeAll(storedName);
        return;
    }
    if (!tables_.contains(key))
        tableOrder_ += storedName;
    tables_.insert(key, makeInfo(std::move(stored.defs.begin().value())));
}

Connection::StoredDefinitions Connection::readDefinitions(const QString& onlyTable)
{
    const bool one = !onlyTable.isEmpty();
    StoredDefinitions stored;
    QHash<QString, TableDef>& defs = stored.defs;
    // A query of the stored rows `select`, narrowed to the one table by `nameColumn`, in `order`;
    // its statement takes the table's name with `bindName`.
    const auto sql = [one](const char* select, const char* nameColumn, const char* order) {
        const QByteArray filter = one ? QByteArray(" WHERE ") + nameColumn + " = ?" : QByteArray();
        return QByteArray(select) + filter + " ORDER BY " + order;
    };
    const auto bindName = [&](Statement& statement) {
        if (one)
            storage::bind(statement.get(), 1, Value(onlyTable));
    };
    {
        Statement tables(*this, sql("SELECT name FROM _dao_tables", "name", "position"));
        bindName(tables);
        while (tables.step()) {
            const QString name = text(tables.get(), 0);
            stored.order += name;
            defs.insert(foldName(name), TableDef(name));
        }
    }
    {
        Statement fields(*this, sql("SELECT table_name, name, type, size, attributes, allow_zero_length, required, "
                                    "default_value FROM _dao_fields",
                                    "table_name", "table_name, position"));
        bindName(fields);
        while (fields.step()) {
            auto found = defs.find(foldName(text(fields.get(), 0)));
            if (found == defs.end())
                continue;
            Field field;
            field.Name = text(fields.get(), 1);
            field.Type = static_cast<DataType>(sqlite3_column_int(fields.get(), 2));
            field.Size = sqlite3_column_int(fields.get(), 3);
            field.Attributes = sqlite3_column_int(fields.get(), 4);
            field.AllowZeroLength = sqlite3_column_int(fields.get(), 5) != 0;
            field.Required = sqlite3_column_int(fields.get(), 6) != 0;
            field.DefaultValue = text(fields.get(), 7);
            found->Fields.push_back(field);
        }
    }
    {
        Statement indexes(*this, sql("SELECT table_name, name, fields, is_primary, is_unique, ignore_nulls "
                                     "FROM _dao_indexes",
                                     "table_name", "table_name, position"));
        bindName(indexes);
        while (indexes.step()) {
            auto found = defs.find(foldName(text(indexes.get(), 0)));
            if (found == defs.end())
                continue;
            Index index;
            index.Name = text(indexes.get(), 1);
            index.Fields = text(indexes.get(), 2).split(QLatin1Char('\n'));
            index.Primary = sqlite3_column_int(indexes.get(), 3) != 0;
            index.Unique = sqlite3_column_int(indexes.get(), 4) != 0;
            index.IgnoreNulls = sqlite3_column_int(indexes.get(), 5) != 0;
            found->Indexes.push_back(index);
        }
    }
    return stored;
}

std::shared_ptr<const TableInfo> Connection::findTable(const QString& name, bool refresh)
{
    handle();
    const QString key = foldName(name);
    auto found = tables_.constFind(key);
    if (found != tables_.constEnd())
        return found.value();
    if (!refresh)
        return nullptr;
    refreshSchema();
    found = tables_.constFind(key);
    return found != tables_.constEnd() ? found.value() : nullptr;
}

std::shared_ptr<const TableInfo> Connection::table(const QString& name)
{
    auto info = findTable(name);
    if (!info)
        raise(errTableNotFound, name);
    return info;
}

QStringList Connection::tableNames()
{
    handle();
    refreshSchema();
    return tableOrder_;
}

void Connection::changeSchema(const std::function<QString()>& change)
{
    begin(true);
    // A change that fails is undone, and its own error goes on to the caller. A failing undo
    // must not replace that error, so it is only logged.
    auto undo = qScopeGuard([this] {
        try {
            rollback();
        } catch (const DaoError& error) {
            qWarning("The failed schema change could not be undone: %s", error.what());
        }
    });
    refreshSchema(); // under the write lock, so another process's change is seen
    const QString changedTable = change();
    commit();
    undo.dismiss();
    ++changeStamp_;
    reloadTable(changedTable);
}

void Connection::appendTable(const TableDef& def)
{
    validateTableDef(def);
    changeSchema([&] {
        if (tables_.contains(foldName(def.Name)))
            raise(errTableExists, def.Name);
        {
            Statement create(*this, createTableSql(def));
            create.finish();
        }
        for (const Index& index : def.Indexes) {
            Statement create(*this, createIndexSql(def, index));
            create.finish();
        }
        {
            Statement insert(*this, "INSERT INTO _dao_tables(name) VALUES (?)");
            storage::bind(insert.get(), 1, Value(def.Name));
            insert.finish();
        }
        for (size_t i = 0; i < def.Fields.size(); ++i)
            recordField(def.Name, i, def.Fields[i]);
        for (size_t i = 0; i < def.Indexes.size(); ++i)
            recordIndex(def, i);
        return def.Name;
    });
}

void Connection::appendField(const QString& tableName, const Field& field)
{
    changeSchema([&] {
        const auto found = tables_.constFind(foldName(tableName));
        if (found == tables_.constEnd())
            raise(errTableNotFound, tableName);
        TableDef def = found.value()->def;
        if (def.fieldPosition(field.Name) >= 0)
            raise(errFieldDefinedTwice, field.Name);
        if (field.isCounter() || field.Name.trimmed().isEmpty())
            raise(errInvalidArgument);
        {
            Statement alter(*this, addColumnSql(def, field));
            alter.finish();
        }
        recordField(def.Name, def.Fields.size(), field);
        return def.Name;
    });
}

void Connection::recordField(const QString& tableName, size_t position, const Field& field)
{
    Statement insert(*this, "INSERT INTO _dao_fields VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const Value values[] = {Value(tableName),
                            Value(qint64(position)),
                            Value(field.Name),
                            Value(int(field.Type)),
                            Value(field.Size),
                            Value(field.Attributes),
                            Value(field.AllowZeroLength ? 1 : 0),
                            Value(field.Required ? 1 : 0),
                            field.DefaultValue.isEmpty() ? Value() : Value(field.DefaultValue)};
    for (int k = 0; k < 9; ++k)
        storage::bind(insert.get(), k + 1, values[k]);
    insert.finish();
}

void Connection::recordIndex(const TableDef& def, size_t position)
{
    const Index& index = def.Indexes[position];
    QStringList fields;
    for (const QString& name : index.Fields)
        fields += def.Fields[def.fieldPosition(name)].Name;
    Statement insert(*this, "INSERT INTO _dao_indexes VALUES (?, ?, ?, ?, ?, ?, ?)");
    const Value values[] = {Value(def.Name),
                            Value(qint64(position)),
                            Value(index.Name),
                            Value(fields.join(QLatin1Char('\n'))),
                            Value(index.Primary ? 1 : 0),
                            Value(index.isUnique() ? 1 : 0),
                            Value(index.IgnoreNulls ? 1 : 0)};
    for (int k = 0; k < 7; ++k)
        storage::bind(insert.get(), k + 1, values[k]);
    insert.finish();
}

void Connection::appendIndex(const QString& tableName, const Index& index)
{
    changeSchema([&] {
        const auto found = tables_.constFind(foldName(tableName));
        if (found == tables_.constEnd())
            raise(errTableNotFound, tableName);
        TableDef def = found.value()->def;
        def.Indexes.push_back(index);
        validateTableDef(def);
        {
            Statement create(*this, createIndexSql(def, def.Indexes.back()));
            create.finish();
        }
        recordIndex(def, def.Indexes.size() - 1);
        return def.Name;
    });
}

} // namespace dao::detail
