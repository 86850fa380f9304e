/*
 * Prepares SQLite files for reading only, and tells plain tables from other schema objects.
 * readOnlyUri gives the address to open and refuses a file whose companions hold changes. On the
 * connection opened from it, lockDown switches off features a file's schema could bring into play
 * and bars writes. requireTable then turns away a name that storedKind finds to be a view, a
 * virtual table or the like.
 */
#include "platform/dao/ReadOnlyOpen.h"

#include "platform/dao/SqliteErrors.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <sqlite3.h>

namespace dao {

namespace {

QString kindName(StoredKind kind)
{
    switch (kind) {
    case StoredKind::View:
        return QStringLiteral("a view");
    case StoredKind::VirtualTable:
        return QStringLiteral("a virtual table");
    case StoredKind::ComputedTable:
        return QStringLiteral("a table with computed columns");
    default:
        return QStringLiteral("no table");
    }
}

// Whether a companion file beside the database says its bytes are not the whole of its data:
// a write-ahead log holding changes, or a rollback journal holding a change cut short (its
// first byte not zero).
bool companionHoldsChanges(const QString& path)
{
    // QFileInfo gives size 0 for a file that does not exist, so a missing log and an empty one
    // both pass.
    if (QFileInfo(path + QStringLiteral("-wal")).size() > 0)
        return true;
    QFile journal(path + QStringLiteral("-journal"));
    if (!journal.open(QIODevice::ReadOnly))
        return false;
    char first = 0;
    // An empty journal yields no byte to read and so counts as holding no change, as does one
    // whose header was zeroed when its change was finished.
    return journal.read(&first, 1) == 1 && first != 0;
}

} // namespace

// Both places are filled by one arg call, so a name that itself contains %2 stays as it is. A view
// called Totals gives "'Totals' is a view, not a table."
NotATableError::NotATableError(const QString& name, StoredKind kind, const QString& filePath)
    : DaoError(errNotSupported, QStringLiteral("'%1' is %2, not a table.").arg(name, kindName(kind)),
               filePath, name),
      kind_(kind)
{
}

namespace detail {

QByteArray readOnlyUri(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // An immutable file is read without its log or journal and without locks, so changes waiting
    // there would be missed silently. That is why the companions are checked before the address is
    // made.
    if (companionHoldsChanges(absolute))
        raise(errFileInUse, path);
    return QUrl::fromLocalFile(absolute).toEncoded() + "?immutable=1";
}

void lockDown(sqlite3* db)
{
    const struct {
        int option;
        int value;
    } settings[] = {
        {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},        {SQLITE_DBCONFIG_ENABLE_VIEW, 0},
        {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},        {SQLITE_DBCONFIG_DEFENSIVE, 1},
        {SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0},
    };
    for (const auto& setting : settings) {
        // -1 is neither of the wanted values, so a call that leaves it untouched fails the
        // comparison below.
        int now = -1;
        const int code = sqlite3_db_config(db, setting.option, setting.value, &now);
        if (code != SQLITE_OK)
            failWith(db, code);
        if (now != setting.value)
            throw DaoError(errGeneric, QStringLiteral("SQLite refused a setting of a read-only file."));
    }
    const int code = sqlite3_exec(db, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        failWith(db, code);
}

// Looks the name up in the schema and sorts what it finds by type, then by its SQL, and last by
// its columns. A name that is not there gives Missing rather than an error.
StoredKind storedKind(sqlite3* db, const QString& name, const QString& path)
{
    // SQLite matches names ignoring the case of ASCII letters only, as lower() folds them.
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, "SELECT type, sql FROM sqlite_schema WHERE lower(name) = lower(?1)", -1,
                                  &statement, nullptr);
    if (code != SQLITE_OK)
        failWith(db, code, path);
    // Bound as SQLITE_STATIC, so SQLite keeps a pointer to these bytes instead of a copy. They
    // must outlive both statements below.
    const QByteArray utf8 = name.toUtf8();
    sqlite3_bind_text(statement, 1, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
    StoredKind kind = StoredKind::Missing;
    QByteArray type, sql;
    code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // Spacing and case are evened out for the prefix test further down. An automatic index has
        // no SQL, which leaves this empty.
        sql = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)))
                  .simplified()
                  .toUpper();
    }
    // The texts were copied above, as SQLite's pointers to them end here. Finalizing before the
    // result is checked releases the statement on the error path too.
    sqlite3_finalize(statement);
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        failWith(db, code, path);
    if (code == SQLITE_DONE)
        return kind;
    if (type == "view")
        return StoredKind::View;
    // Indexes and triggers have rows in the schema as well, and end here.
    if (type != "table")
        return StoredKind::Other;
    if (sql.startsWith("CREATE VIRTUAL TABLE"))
        return StoredKind::VirtualTable;
    // A column computed as it is read (hidden 2) runs the file's expression on every read.
    code = sqlite3_prepare_v2(db, "SELECT 1 FROM pragma_table_xinfo(?1) WHERE hidden = 2", -1, &statement,
                              nullptr);
    if (code != SQLITE_OK)
        failWith(db, code, path);
    sqlite3_bind_text(statement, 1, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
    code = sqlite3_step(statement);
    sqlite3_finalize(statement);
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        failWith(db, code, path);
    // Stored computed columns are listed as hidden 3, so a table with only those still counts as a
    // Table: their values are read from the file.
    return code == SQLITE_ROW ? StoredKind::ComputedTable : StoredKind::Table;
}

void requireTable(sqlite3* db, const QString& name, const QString& path)
{
    // Missing passes without an error, so a caller must still deal with a name that does not
    // exist.
    const StoredKind kind = storedKind(db, name, path);
    if (kind != StoredKind::Missing && kind != StoredKind::Table)
        throw NotATableError(name, kind, path);
}

} // namespace detail

} // namespace dao
