#pragma once

#include "platform/dao/TableDef.h"
#include "platform/dao/TextCollation.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <exception>
#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace dao::detail {

// What the write gate's check of a commit found (files/WriteGate.h), kept for the error the
// commit then fails with.
struct CommitRefusal {
    // The gate's words.
    QString words;
    // What the asking itself threw (no memory for the text, a fault of the gate).
    std::exception_ptr failure;
};

// What the layer keeps of one table: its definition and the pieces of SQL built from it.
struct TableInfo {
    TableDef def;
    QByteArray quotedName;
    QByteArray selectList;           // "_rowid_", then every field in order
    QHash<QString, int> fieldByName; // as defined, for the usual exact spelling
    QHash<QString, int> fieldByFoldedName;
    int counterField = -1;

    int field(const QString& name) const; // throws 3265
};

// One open SQLite connection on a database file, shared by the Database and its recordsets.
// Closing it makes every holder's next use fail with 3420.
class Connection {
public:
    // Opens an existing file, or creates a new one (failing with 3204 when it exists). Opening
    // brings a file of an earlier format up to date (FileFormat.h) unless told to leave the
    // file unchanged, as compacting and repairing do.
    enum class Upgrade { Run, Skip };
    static std::shared_ptr<Connection> open(const QString& path, Upgrade upgrade = Upgrade::Run);
    // Opens an existing file for reading only (ReadOnlyOpen.h): nothing of it is written, no
    // SQL it holds is run, and the tables this layer reads in it are checked to be tables.
    static std::shared_ptr<Connection> openReadOnly(const QString& path);
    static std::shared_ptr<Connection> create(const QString& path, CollatingOrder order);
    ~Connection();

    void close();
    bool isOpen() const { return db_ != nullptr; }
    sqlite3* handle() const; // throws 3420 when closed
    const QString& path() const { return path_; }
    const TextCollation& collation() const { return *collation_; }
    bool isReadOnly() const { return readOnly_; }

    // `stop` is asked every few thousand steps of SQLite's engine while a statement runs, and
    // between them the statement goes on; once it answers true the statement ends with 3059
    // (errCancelled). A DaoError `stop` throws ends the statement too and goes on to its caller;
    // it throws nothing else.
    // An empty function asks nothing.
    void setInterruption(std::function<bool()> stop);
    const std::function<bool()>& interruption() const { return interruption_; }

    // A prepared statement from the cache, reset and cleared when the guard ends.
    class Statement {
    public:
        Statement(Connection& connection, const QByteArray& sql);
        // A statement whose SQL came from a caller: kept in a small cache of its own, so
        // that many different statements do not pile up.
        struct FromCaller {};
        Statement(Connection& connection, const QByteArray& sql, FromCaller);
        // A statement already prepared by `prepare`.
        Statement(Connection& connection, sqlite3_stmt* statement);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        sqlite3_stmt* get() const { return statement_; }
        bool step();   // true while a row is there; throws on failure
        void finish(); // steps a statement that returns no rows
    private:
        Connection& connection_;
        sqlite3_stmt* statement_;
    };

    // The cached prepared statement for the SQL (prepared on first use; owned by the connection).
    sqlite3_stmt* prepare(const QByteArray& sql, bool fromCaller = false);
    // A statement for a reader that walks rows through this connection and owns the statement
    // until it gives it back: one kept from an earlier reader of the same SQL when there is one
    // (a repeated walk is not compiled again), else prepared anew. Null with the error code
    // when the SQL cannot be prepared.
    sqlite3_stmt* takeReaderStatement(const QByteArray& sql, int& code);
    // Takes the statement back, reset and cleared, for the next reader of the SQL; finalised
    // when one is kept already, too many are kept or the connection has been closed.
    void giveBackReaderStatement(const QByteArray& sql, sqlite3_stmt* statement);
    void execute(const char* sql); // runs SQL without parameters
    [[noreturn]] void fail(int code);
    void check(int code)
    {
        if (code != 0)
            fail(code);
    }

    // Incremented by every change made through this connection (and by a rollback), so
    // recordsets know when rows they read ahead may be out of date.
    quint64 changeStamp() const { return changeStamp_; }
    void noteChange() { ++changeStamp_; }

    // The opening this connection is, numbered over the run: a connection opened later on the
    // same file has another.
    quint64 serial() const { return serial_; }
    // SQLite's count of the changes other connections have committed to the file.
    qint64 dataVersion();

    // Tables as stored in the file; refreshed when a name is not found (unless `refresh` is
    // false), since another process may have added a table meanwhile.
    std::shared_ptr<const TableInfo> table(const QString& name);
    std::shared_ptr<const TableInfo> findTable(const QString& name, bool refresh = true);
    QStringList tableNames();
    void appendTable(const TableDef& def);
    // Adds an index to a stored table, with its rows (3284 when the table has one of that name).
    void appendIndex(const QString& tableName, const Index& index);
    void appendField(const QString& tableName, const Field& field);

    // Transactions; nested ones become savepoints.
    void begin(bool immediate);
    void commit();
    void rollback();
    int transactionDepth() const { return depth_; }

private:
    Connection() = default;
    static std::shared_ptr<Connection> openFile(const QString& path, Upgrade upgrade, bool readOnly);
    static int askInterruption(void* connection) noexcept;
    void attach(sqlite3* db, const QString& path);
    void installCollation(CollatingOrder order);
    // What the tables' stored definitions hold: each table's by its folded name, and the
    // tables' names in their stored order.
    struct StoredDefinitions {
        QHash<QString, TableDef> defs;
        QStringList order;
    };
    // Reads every table's definition into the cache.
    void loadSchema();
    // Reads them again where another connection has committed a change since they were read.
    void refreshSchema();
    // Reads again the one table this connection has just changed (gone from the cache when it
    // is no longer stored).
    void reloadTable(const QString& storedName);
    // The stored definitions of every table, or of the one named as stored.
    StoredDefinitions readDefinitions(const QString& onlyTable);
    // Runs a change of one table's stored definition under the write lock, in one transaction:
    // the definitions are read again before it where another connection has changed them, and
    // the table's after it. `change` returns the table's name as stored.
    void changeSchema(const std::function<QString()>& change);
    // Records field `position` of a table in the schema's own table of fields.
    void recordField(const QString& tableName, size_t position, const Field& field);
    // Records the index at `position` of the definition among the stored indexes.
    void recordIndex(const TableDef& def, size_t position);

    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
    std::function<bool()> interruption_;
    // What the interruption check threw, until the statement it ended raises it.
    std::exception_ptr interruptionError_;
    quint64 serial_ = 0;
    QString path_;
    std::unique_ptr<TextCollation> collation_;
    QHash<QByteArray, sqlite3_stmt*> statements_;
    QHash<QByteArray, sqlite3_stmt*> callerStatements_;
    QHash<QByteArray, sqlite3_stmt*> readerStatements_; // given back, unused
    QHash<QString, std::shared_ptr<const TableInfo>> tables_; // by folded name
    QStringList tableOrder_;
    // The data version at which the cache was read (-1: not read).
    qint64 schemaVersion_ = -1;
    quint64 changeStamp_ = 0;
    int depth_ = 0;
    // What the write gate's check of the last commit found (files/WriteGate.h), until it is
    // raised; held apart, where SQLite's commit hook reaches it.
    CommitRefusal gateRefusal_;
};

} // namespace dao::detail
