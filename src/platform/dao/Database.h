#pragma once

#include "platform/dao/CollatingOrder.h"
#include "platform/dao/ReadOnlyOpen.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"

#include <functional>
#include <memory>

namespace dao {

namespace detail {
class Connection;
}

// An open database file, shared with other processes (busy timeout, rollback journal).
// Copies share one connection; Close ends it for all copies and for every recordset
// opened from it, whose next use then fails with 3420. A Database and its recordsets
// belong to one thread; another thread opens the file itself.
//
// SQL is SQLite's, with the database's text comparison: `=`, ORDER BY, unique indexes and
// LIKE (see JetLike.h) follow the collating order. Names are quoted with "..." (or [...]);
// SQLite matches unquoted names ignoring the case of ASCII letters only, so write other
// letters of a name as it was defined. Booleans are stored as 1 and 0, dates as
// "yyyy-MM-dd HH:mm:ss" text (bind a date Value to compare), Currency as ten-thousandths.
// Statements meet the fields' rules as a recordset does: a value a field's type cannot hold
// fails with 3421, a number beyond its range with 3349.
// What tells a reader whether a file may hold other rows than when it last asked: the opening
// of the connection, the rows changed through it, and SQLite's count of the changes other
// connections (other workstations) have committed. Two marks of a file differ whenever a row
// may have changed between them.
struct ChangeMark {
    quint64 connection = 0;
    qint64 ownChanges = 0;
    qint64 othersChanges = -1;
    friend bool operator==(const ChangeMark&, const ChangeMark&) = default;
};

class Database {
public:
    Database() = default;

    bool isOpen() const;
    void Close();
    QString Name() const; // the file's path
    CollatingOrder collatingOrder() const;

    // Table definitions: names in creation order, a table's definition (3078 when missing),
    // and appending a new table with its fields and indexes in one step (3010 when a table
    // of that name exists).
    QStringList TableNames() const;
    TableDef GetTableDef(const QString& name) const;
    void AppendTableDef(const TableDef& def);
    // Adds an index to a stored table and builds it over the table's rows (3078 when the
    // table is missing, 3284 when it has an index of that name, 3265 when a field is missing).
    void AppendIndex(const QString& tableName, const Index& index);
    // Adds a field to a stored table, after its last one, Null in every row it holds (3078 when
    // the table is missing, 3191 when it has a field of that name).
    void AppendField(const QString& tableName, const Field& field);

    // A table recordset when `source` names a table (no current index, standing on its first
    // row); the rows of a statement when `source` is a query (SELECT, WITH, PRAGMA, VALUES);
    // otherwise 3078, the table is missing.
    Recordset OpenRecordset(const QString& source);
    // The rows of an SQL statement whose ? marks take `parameters` in order.
    Recordset OpenRecordset(const QString& sql, const std::vector<Value>& parameters);

    // Runs an INSERT, UPDATE or DELETE statement with parameters; returns the rows affected.
    qint64 Execute(const QString& sql, const std::vector<Value>& parameters = {});

    // The file's mark now (3420 when closed): one query of a counter, no row read.
    ChangeMark changeMark() const;
    // Whether a transaction is open on this connection (what it reads may yet be rolled back).
    bool inTransaction() const;
    // Whether the file this connection reads is no longer the one at its path (another file was
    // renamed over it, or it was deleted): the connection still reads the file it opened.
    bool fileMoved() const;

    // What `name` stands for in the file's own catalogue.
    StoredKind storedKind(const QString& name) const;
    // Throws NotATableError when `name` is stored as anything but a table; a missing one passes.
    void requireTable(const QString& name) const;
    // Bounds every statement run on this database from now on, a reader's own connection's
    // too: `stop` is asked every few thousand of SQLite's steps, and once it answers true the
    // running statement ends with 3059 (errCancelled). It must be quick; an error it throws
    // ends the statement and goes on to the statement's caller.
    void setInterruption(std::function<bool()> stop);

    // Transactions (nested ones are savepoints). `immediate` takes the write lock at once.
    void BeginTrans(bool immediate = false);
    void CommitTrans();
    void Rollback();

    // Adds a row whose `keyField` is one more than the highest in the table (1 when the
    // table is empty), filled in by `fill`, inside one write transaction, so that two
    // workstations never take the same number. Returns the number.
    qint64 AddNumbered(Recordset& table, const QString& tableName, const QString& keyField,
                       const std::function<void(Recordset&)>& fill);

    explicit Database(std::shared_ptr<detail::Connection> connection);

private:
    friend class RowReader;
    detail::Connection& connection() const;
    // The open connection, for a reader that walks rows through it (3420 when closed).
    std::shared_ptr<detail::Connection> sharedConnection() const;
    std::shared_ptr<detail::Connection> connection_;
};

// Creates a database file with a collating order (3204 when the file exists). `locale` is
// the engine's locale text, e.g. ";LANGID=0x041F;CP=1254;COUNTRY=0".
Database CreateDatabase(const QString& path, CollatingOrder order);
Database CreateDatabase(const QString& path, const QString& locale);
// Opens an existing database file shared for reading and writing (3024 when missing,
// 3343 when it is another program's database, 3049 when damaged or no database at all). A
// file written under this layer's earlier rules is brought up to date (see FileFormat.h).
Database OpenDatabase(const QString& path);
// Opens an existing database file for reading only, as another installation's file is read
// (ReadOnlyOpen.h): nothing of the file is written, nor beside it; it is neither brought up
// to date nor given another journal; views and triggers are off and the file's functions not
// trusted. Fails as OpenDatabase does, with 3045 for a file whose change cut short or whose
// write-ahead log is still to be written into it, and with NotATableError when a table this
// layer reads is stored as something else. Writing through it fails with 3027.
Database OpenDatabaseReadOnly(const QString& path);

} // namespace dao
