#include "platform/dao/Maintenance.h"

#include "platform/dao/Connection.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/FileSharing.h"
#include "platform/dao/SqliteErrors.h"
#include "platform/dao/Storage.h"
#include "platform/files/SharedFolder.h"
#include "platform/files/WriteGate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sqlite3.h>
#include <unistd.h>

namespace dao {

namespace {

// The program's write gate may refuse every write into the shared folder: then no copy is made
// and no file replaced, and the caller is told in the gate's words.
void requireGateOpen(const QString& path)
{
    if (const QString refusal = files::admitWrite(); !refusal.isEmpty())
        throw DaoError(0, refusal, path);
}

using detail::Connection;

void flushToDisk(const QString& path, bool directory)
{
    const int fd = ::open(QFile::encodeName(path).constData(), directory ? O_RDONLY | O_DIRECTORY : O_RDONLY);
    if (fd < 0) {
        if (directory)
            return; // some file systems cannot open a folder; the rename is still atomic
        raise(errCannotOpenFile, path);
    }
    const int result = ::fsync(fd);
    ::close(fd);
    if (result != 0 && !directory)
        raise(errDiskFull);
}

void removeWithJournal(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// Reads the rows of one table in row-id order into the fresh file, stepping over the
// stretches that cannot be read.
void salvageRows(Connection& damaged, Connection& fresh, const detail::TableInfo& table)
{
    const auto& fields = table.def.Fields;
    // A counter field is the row id itself; otherwise the row id is copied on its own.
    const bool ownRowId = table.counterField < 0;
    QByteArray names = ownRowId ? "_rowid_" : "", marks = ownRowId ? "?" : "";
    for (const Field& field : fields) {
        names += (names.isEmpty() ? "" : ", ") + storage::quoted(field.Name);
        marks += marks.isEmpty() ? "?" : ", ?";
    }
    const QByteArray insertSql =
        "INSERT OR IGNORE INTO " + table.quotedName + " (" + names + ") VALUES (" + marks + ")";
    const QByteArray readSql =
        "SELECT " + table.selectList + " FROM " + table.quotedName + " WHERE _rowid_ >= ? ORDER BY _rowid_";
    constexpr qint64 lowest = std::numeric_limits<qint64>::min(),
                     highest = std::numeric_limits<qint64>::max();
    qint64 from = lowest;
    qint64 skip = 1;
    int failures = 0;
    while (failures < 64) {
        std::optional<qint64> last; // the last row read in this pass
        bool failed = false;
        try {
            Connection::Statement read(damaged, readSql);
            storage::bind(read.get(), 1, Value(from));
            while (read.step()) {
                last = sqlite3_column_int64(read.get(), 0);
                Connection::Statement insert(fresh, insertSql);
                try {
                    if (ownRowId)
                        storage::bind(insert.get(), 1, Value(*last));
                    for (size_t i = 0; i < fields.size(); ++i)
                        storage::bind(insert.get(), int(i) + (ownRowId ? 2 : 1),
                                      storage::read(read.get(), int(i) + 1, fields[i].Type));
                    insert.finish();
                } catch (const DaoError&) {
                    // A row with a damaged value, one the fresh table refuses, is left out.
                }
            }
        } catch (const DaoError& error) {
            if (error.number() != errCannotOpen && error.number() != errUnrecognizedFormat &&
                error.number() != errGeneric)
                throw;
            failed = true;
        }
        if (!failed)
            return;
        // Go on after the damaged stretch, further each time the next start fails too. A
        // start that fails before any row counts as a failure, so a table that cannot be
        // read at all ends the salvage too.
        if (last) {
            if (*last == highest)
                return;
            from = *last + 1;
            skip = 1;
        } else {
            if (from == lowest)
                from = 0;
            if (skip > highest - from)
                return;
            from += skip;
            skip = skip > highest / 2 ? highest : skip * 2;
            ++failures;
        }
    }
}

} // namespace

void CompactDatabase(const QString& source, const QString& target)
{
    if (QFileInfo::exists(target))
        raise(errDatabaseExists);
    auto connection = Connection::open(source, Connection::Upgrade::Skip);
    {
        // A copy that failed half-way is removed; the copy's own error goes on to the caller.
        auto discard = qScopeGuard([&connection, &target] {
            try {
                connection->close();
            } catch (const DaoError& error) {
                qWarning("The source of a failed compaction could not be closed: %s", error.what());
            }
            removeWithJournal(target);
        });
        Connection::Statement vacuum(*connection, "VACUUM INTO ?");
        storage::bind(vacuum.get(), 1, Value(target));
        vacuum.finish();
        discard.dismiss();
    }
    connection->close();
    flushToDisk(target, false);
}

namespace {

// Whether the file of `schema` keeps committed changes in a write-ahead log beside it, which a
// copy of the file alone would lack.
bool keepsWriteAheadLog(Connection& connection, const QByteArray& schema)
{
    Connection::Statement mode(connection, "PRAGMA " + schema + ".journal_mode");
    return mode.step() &&
           QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0))).toLower() == "wal";
}

// Copies the file of `schema` as stored into the new file `target`, in large pieces. The
// connection holds the file's write lock, so no change is made to it meanwhile and no
// unfinished one is in it. The file is read through the engine's own handle of it: a handle of
// this program's own, once closed, would drop every lock the process holds on the file. Each
// piece's way to the disk is started as soon as it is written, so the disk works while the
// next pieces are copied and the flush at the end has little left to wait for.
void copyLockedFile(Connection& locks, const QByteArray& schema, const QString& target)
{
    sqlite3_file* source = nullptr;
    const int found =
        sqlite3_file_control(locks.handle(), schema.constData(), SQLITE_FCNTL_FILE_POINTER, &source);
    if (found != SQLITE_OK || !source || !source->pMethods)
        detail::failWith(locks.handle(), found == SQLITE_OK ? SQLITE_CANTOPEN : found, target);
    sqlite3_int64 size = 0;
    if (const int sized = source->pMethods->xFileSize(source, &size); sized != SQLITE_OK)
        detail::failWith(locks.handle(), sized, target);
    requireGateOpen(target);
    QFile copy(target);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        raise(errCannotOpenFile, target);
    files::shareAs(copy.handle(), target);
    constexpr sqlite3_int64 piece = 1 << 20;
    QByteArray buffer(int(piece), Qt::Uninitialized);
    for (sqlite3_int64 offset = 0; offset < size; offset += piece) {
        const int length = int(std::min(piece, size - offset));
        if (const int read = source->pMethods->xRead(source, buffer.data(), length, offset); read != SQLITE_OK)
            detail::failWith(locks.handle(), read, target);
        if (copy.write(buffer.constData(), length) != length)
            raise(errDiskFull);
        // Only a start: a failure to write shows in the flush below.
        ::sync_file_range(copy.handle(), offset, length, SYNC_FILE_RANGE_WRITE);
    }
    copy.close();
    flushToDisk(target, false);
}

// Copies the file of `schema` page by page through the engine's online backup, from a
// connection that is not itself writing, into the new file `target`.
void copyThroughBackup(Connection& connection, const QByteArray& schema, const QString& target)
{
    requireGateOpen(target);
    detail::shareTheFilesSqliteMakes();
    sqlite3* copy = nullptr;
    // Whatever ends the copying early leaves the new file's connection closed.
    auto closeCopy = qScopeGuard([&copy] { sqlite3_close_v2(copy); });
    const int opened =
        sqlite3_open_v2(QFile::encodeName(target).constData(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK)
        detail::failWith(copy, opened, target);
    // The copy is a new file that is removed whenever the copying ends early, and flushed to
    // disk once it is whole: its own journal and flushes on the way would only write
    // everything twice.
    const int unjournalled =
        sqlite3_exec(copy, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    if (unjournalled != SQLITE_OK)
        detail::failWith(copy, unjournalled, target);
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", connection.handle(), schema.constData());
    if (!backup)
        detail::failWith(copy, sqlite3_errcode(copy), target);
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE)
        detail::failWith(copy, stepped, target);
    if (finished != SQLITE_OK)
        detail::failWith(copy, finished, target);
    closeCopy.dismiss();
    sqlite3_close_v2(copy);
    flushToDisk(target, false);
}

} // namespace

void CopyDatabasesTogether(const std::vector<DatabaseCopy>& copies)
{
    if (copies.empty())
        return;
    for (const DatabaseCopy& copy : copies) {
        if (!QFileInfo(copy.source).isFile())
            raise(errFileNotFound, copy.source);
        if (QFileInfo::exists(copy.target))
            raise(errDatabaseExists, copy.target);
    }
    // The files on one connection: the first as "main", the others attached as "copy1" ...
    std::vector<QByteArray> schemas{"main"};
    for (size_t i = 1; i < copies.size(); ++i)
        schemas.push_back("copy" + QByteArray::number(qulonglong(i)));
    const auto openAll = [&] {
        auto opened = Connection::open(copies.front().source, Connection::Upgrade::Skip);
        for (size_t i = 1; i < copies.size(); ++i) {
            Connection::Statement attach(*opened, "ATTACH DATABASE ? AS " + schemas[i]);
            storage::bind(attach.get(), 1, Value(copies[i].source));
            attach.finish();
        }
        return opened;
    };
    // The write locks of every file, taken together by a connection that writes nothing: a
    // change over several files holds them until its last commit, so none is half made while
    // the copies are read, and none begins. Taking them finishes a change a sudden stop left
    // in a file's journal, so each file then holds exactly what is committed, and is copied as
    // it stands. A file that keeps a write-ahead log is copied through the engine's online
    // backup instead, which only copies from a connection that is not itself writing: it is
    // read through a second one.
    auto locks = openAll();
    locks->begin(true);
    std::shared_ptr<Connection> reader;
    std::vector<QString> written;
    // Whatever ends the copying early leaves no copy behind, and no connection open.
    auto undo = qScopeGuard([&] {
        if (reader)
            reader->close();
        locks->close();
        for (const QString& path : written)
            removeWithJournal(path);
    });
    for (size_t i = 0; i < copies.size(); ++i) {
        written.push_back(copies[i].target);
        if (!keepsWriteAheadLog(*locks, schemas[i])) {
            copyLockedFile(*locks, schemas[i], copies[i].target);
            continue;
        }
        if (!reader)
            reader = openAll();
        copyThroughBackup(*reader, schemas[i], copies[i].target);
    }
    undo.dismiss();
    if (reader)
        reader->close();
    locks->close();
}

RepairOutcome RepairDatabase(const QString& path)
{
    auto damaged = Connection::open(path, Connection::Upgrade::Skip);
    bool healthy = false;
    try {
        Connection::Statement check(*damaged, "PRAGMA integrity_check(1)");
        healthy = check.step() &&
                  QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0))) == "ok";
    } catch (const DaoError&) {
        healthy = false;
    }
    if (healthy)
        return RepairOutcome::Healthy;

    const QStringList tables = damaged->tableNames();
    const QString freshPath = path + QStringLiteral(".repair");
    removeWithJournal(freshPath);
    {
        // A repair that fails leaves no half-made copy beside the damaged file.
        auto discard = qScopeGuard([&freshPath] { removeWithJournal(freshPath); });
        auto fresh = Connection::create(freshPath, damaged->collation().order());
        fresh->begin(true);
        for (const QString& name : tables) {
            const auto table = damaged->table(name);
            fresh->appendTable(table->def);
            salvageRows(*damaged, *fresh, *table);
        }
        fresh->commit();
        fresh->close();
        discard.dismiss();
    }
    damaged->close();
    ReplaceDatabaseFile(freshPath, path);
    return RepairOutcome::Repaired;
}

void ReplaceDatabaseFile(const QString& replacement, const QString& target)
{
    requireGateOpen(target);
    if (!QFileInfo(replacement).isFile())
        raise(errFileNotFound, replacement);
    if (QFileInfo::exists(target + QStringLiteral("-journal")))
        raise(errFileInUse, target);
    // The new file takes the old one's group and mode, so every account that could write the
    // old file writes the new one.
    files::shareAs(replacement, target);
    flushToDisk(replacement, false);
    if (std::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(target).constData()) != 0)
        raise(errCannotOpenFile, target);
    flushToDisk(QFileInfo(target).absolutePath(), true);
}

} // namespace dao
