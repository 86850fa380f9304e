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

// The URI a file is opened by for reading only: as an unchanging file (immutable), so the
// engine takes no lock on it and opens, makes or deletes nothing beside it (a reader with locks
// would give a file its log's shared index, or delete a log beside a file of no bytes). A file
// whose write-ahead log holds changes, or whose journal holds a change cut short, fails with
// 3045: its bytes are not the whole of its data. Nothing guards such a reading against another
// program writing the file meanwhile: a caller that reads long compares the file's identity
// before and after.
QByteArray readOnlyUri(const QString& path);
// Switches off what could run SQL stored in the file or write to it.
void lockDown(sqlite3* db);
// `path` names the file in the errors of reading its catalogue.
StoredKind storedKind(sqlite3* db, const QString& name, const QString& path);
// Throws NotATableError when `name` is stored as anything but a table; a missing name passes.
void requireTable(sqlite3* db, const QString& name, const QString& path);

} // namespace detail

} // namespace dao
