#pragma once

#include "platform/dao/DaoError.h"

#include <QByteArray>
#include <QString>

struct sqlite3;

// Reading a database file that belongs to someone else (another installation's data folder)
// without changing it in any way: the file is opened for reading only, neither brought up to
// date nor switched to another journal, and no SQL the file holds is run. Views and triggers
// are switched off for the connection, functions in its schema are not trusted, and the
// tables this layer reads are checked to be plain tables first.
namespace dao {

// What a name stands for in a file's own catalogue.
enum class StoredKind {
    Missing,
    Table,
    View,
    VirtualTable,  // a table whose rows come from a module's code
    ComputedTable, // a table with columns computed (from SQL the file holds) as they are read
    Other,         // an index or a trigger
};

// A name read as a table that the file stores as something else; `object()` is the name.
class NotATableError : public DaoError {
public:
    NotATableError(const QString& name, StoredKind kind, const QString& filePath);
    StoredKind kind() const { return kind_; }

private:
    StoredKind kind_;
};

namespace detail {

// The URI a file is opened by for reading only: with SQLite's locks (mode=ro) for a file kept
// with a rollback journal, so a change another program makes meanwhile is waited for; as an
// unchanging file (immutable) for a file kept with a write-ahead log that holds nothing, which
// a reader with locks would otherwise give its log and shared-memory files beside it. A file
// whose write-ahead log still holds changes is in use (3045): reading it would need them
// written into the file.
QByteArray readOnlyUri(const QString& path);
// Switches off what could run SQL stored in the file or write to it.
void lockDown(sqlite3* db);
// `path` names the file in the errors of reading its catalogue.
StoredKind storedKind(sqlite3* db, const QString& name, const QString& path);
// Throws NotATableError when `name` is stored as anything but a table; a missing name passes.
void requireTable(sqlite3* db, const QString& name, const QString& path);

} // namespace detail

} // namespace dao
