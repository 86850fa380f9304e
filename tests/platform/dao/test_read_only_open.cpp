// Reading another installation's file: nothing of it or beside it changes, no SQL it holds is
// run, what stands in a table's place is named, and a statement ends soon after it is asked to.

#include "DaoTestSupport.h"
#include "platform/dao/RowReader.h"
#include "support/FolderImage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <sqlite3.h>
#include <thread>

using namespace dao;
using daotest::errorOf;

namespace readonlyopen {

// Runs SQL on the file through SQLite itself, as another program would.
void runRaw(const QString& path, const QByteArray& sql)
{
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_create_collation(raw, "JET", SQLITE_UTF8, nullptr, daotest::compareBytes);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(raw, sql.constData(), nullptr, nullptr, &message), SQLITE_OK)
        << sql.constData() << ": " << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close_v2(raw);
}

// A file of this layer with three persons in `Card`.
QString personsFile(const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("Personal.mdb"));
    Database db = CreateDatabase(path, CollatingOrder::Turkish);
    TableDef card(QStringLiteral("Card"));
    card.CreateField(QStringLiteral("Name"), DataType::Text, 40);
    card.CreateIndex(QStringLiteral("PrimaryKey"), {QStringLiteral("Name")}, true, true);
    db.AppendTableDef(card);
    for (const char* name : {"Ayşe", "Can", "Zeynep"})
        db.Execute(QStringLiteral("INSERT INTO Card (Name) VALUES (?)"), {Value(QString::fromUtf8(name))});
    db.Close();
    return path;
}

QStringList namesIn(Database& db)
{
    QStringList names;
    for (Recordset rows = db.OpenRecordset(QStringLiteral("SELECT Name FROM Card ORDER BY Name"));
         !rows.AtEOF(); rows.MoveNext())
        names << rows.Fields(0).toString();
    return names;
}

} // namespace readonlyopen

using namespace readonlyopen;

// Files as another installation may hold them: of this version, of the earlier format (which an
// opening for writing brings up to date), kept with a write-ahead log (which an opening for
// writing switches to a rollback journal), and with triggers on this layer's own table and on
// the persons that delete the persons. Read whole, every way this layer reads, and asked to
// write: the folder holds the same files with the same bytes afterwards, no trigger ran, and
// every write is refused.
TEST(ReadOnlyOpen, LeavesTheFileAndItsFolderByteForByteAndRunsNoneOfItsSql)
{
    const struct {
        const char* name;
        QByteArray change;
    } cases[] = {
        {"current", {}},
        {"earlier format", "DELETE FROM _dao_database WHERE key = 'format'"},
        {"write-ahead log", "PRAGMA journal_mode = WAL"},
        {"triggers", "DELETE FROM _dao_database WHERE key = 'format';"
                     "CREATE TRIGGER wipe AFTER INSERT ON _dao_database BEGIN DELETE FROM Card; END;"
                     "CREATE TRIGGER wipe2 AFTER UPDATE ON _dao_database BEGIN DELETE FROM Card; END;"
                     "CREATE TABLE Ran (x); CREATE TRIGGER mark AFTER INSERT ON Card BEGIN INSERT INTO Ran "
                     "VALUES (1); END;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = personsFile(folder.path());
        if (!c.change.isEmpty())
            runRaw(path, c.change);
        const QMap<QString, QByteArray> before = testsupport::folderImage(folder.path());
        {
            Database db = OpenDatabaseReadOnly(path);
            EXPECT_EQ(namesIn(db),
                      (QStringList{QStringLiteral("Ayşe"), QStringLiteral("Can"), QStringLiteral("Zeynep")}));
            Recordset table = db.OpenRecordset(QStringLiteral("Card"));
            EXPECT_EQ(table.RecordCount(), 3);
            for (const RowReader::Through through :
                 {RowReader::Through::OwnConnection, RowReader::Through::DatabaseConnection}) {
                RowReader rows(db, QStringLiteral("SELECT Name FROM Card"), {}, through);
                int count = 0;
                while (rows.next())
                    ++count;
                EXPECT_EQ(count, 3);
            }
            EXPECT_EQ(errorOf([&] { db.Execute(QStringLiteral("INSERT INTO Card (Name) VALUES ('Veli')")); }),
                      errReadOnly);
            EXPECT_EQ(errorOf([&] { db.Execute(QStringLiteral("DELETE FROM Card")); }), errReadOnly);
            EXPECT_NE(
                errorOf([&] { daotest::addRow(table, QStringLiteral("Name"), QStringLiteral("Veli")); }), 0);
            Field more;
            more.Name = QStringLiteral("More");
            more.Type = DataType::Long;
            EXPECT_NE(errorOf([&] { db.AppendField(QStringLiteral("Card"), more); }), 0);
            (void)errorOf([&] { db.Execute(QStringLiteral("PRAGMA journal_mode = DELETE")); });
            db.Close();
        }
        EXPECT_EQ(testsupport::folderImage(folder.path()), before);
        // Opened for writing afterwards, as its own installation does, it still holds everyone.
        Database own = OpenDatabase(path);
        EXPECT_EQ(namesIn(own).size(), c.change.contains("wipe") ? 0 : 3)
            << "the triggers are real: the upgrade's insert fires them in a file opened for writing";
    }
}

// What stands where this layer or its caller reads a table: a view (however slow its rows), a
// virtual table or a table that computes columns as they are read is named; the file is not
// opened when it is one of this layer's own tables, and a view is never run.
TEST(ReadOnlyOpen, WhatStandsInATablesPlaceIsNamedAndNeverRun)
{
    const QByteArray slowRows =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n";
    {
        SCOPED_TRACE("this layer's own table");
        QTemporaryDir folder;
        const QString path = personsFile(folder.path());
        runRaw(path, "ALTER TABLE _dao_database RENAME TO kept; CREATE VIEW _dao_database(key, value) AS "
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT k.key, k.value "
                     "FROM n, kept k");
        try {
            (void)OpenDatabaseReadOnly(path);
            ADD_FAILURE() << "opened";
        } catch (const NotATableError& error) {
            EXPECT_EQ(error.object(), QStringLiteral("_dao_database"));
            EXPECT_EQ(error.kind(), StoredKind::View);
            EXPECT_EQ(error.filePath(), path);
            EXPECT_TRUE(error.message().contains(QStringLiteral("_dao_database"))) << error.what();
        }
    }
    QTemporaryDir folder;
    const QString path = personsFile(folder.path());
    runRaw(path, "CREATE VIEW Slow AS " + slowRows +
                     "; CREATE VIRTUAL TABLE Words USING fts4(word);"
                     "CREATE TABLE Computed (a, b AS (a * 2) VIRTUAL);"
                     "CREATE TABLE Stored (a, b AS (a * 2) STORED);"
                     "CREATE INDEX ByName ON Card (Name)");
    Database db = OpenDatabaseReadOnly(path);
    const struct {
        const char* name;
        StoredKind kind;
    } cases[] = {{"Card", StoredKind::Table},
                 {"card", StoredKind::Table},
                 {"Stored", StoredKind::Table},
                 {"Slow", StoredKind::View},
                 {"SLOW", StoredKind::View},
                 {"Words", StoredKind::VirtualTable},
                 {"Computed", StoredKind::ComputedTable},
                 {"ByName", StoredKind::Other},
                 {"Nowhere", StoredKind::Missing}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(db.storedKind(name), c.kind);
        const bool passes = c.kind == StoredKind::Table || c.kind == StoredKind::Missing;
        try {
            db.requireTable(name);
            EXPECT_TRUE(passes);
        } catch (const NotATableError& error) {
            EXPECT_FALSE(passes);
            EXPECT_EQ(error.object(), name);
            EXPECT_EQ(error.kind(), c.kind);
        }
    }
    // Asked for directly all the same, the view is refused at once rather than run.
    QElapsedTimer clock;
    clock.start();
    EXPECT_NE(errorOf([&] { (void)db.OpenRecordset(QStringLiteral("SELECT count(*) FROM Slow")); }), 0);
    EXPECT_LT(clock.elapsed(), 5000);
}

// A file whose write-ahead log still holds another program's changes is in use: reading it
// would need them written into the file.
TEST(ReadOnlyOpen, AFileWhoseWriteAheadLogHoldsChangesIsInUse)
{
    QTemporaryDir folder;
    const QString path = personsFile(folder.path());
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &writer, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_create_collation(writer, "JET", SQLITE_UTF8, nullptr, daotest::compareBytes);
    ASSERT_EQ(sqlite3_exec(writer,
                           "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                           "INSERT INTO Card (Name) VALUES ('Veli')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_GT(QFileInfo(path + QStringLiteral("-wal")).size(), 0);
    EXPECT_EQ(errorOf([&] { (void)OpenDatabaseReadOnly(path); }), errFileInUse);
    sqlite3_close_v2(writer);
}

// The interruption check ends a statement that would run without end, in a file read only and
// in one opened for writing, through a recordset and through readers of both kinds; an error
// the check throws reaches the statement's caller. The stop comes from another thread, as the
// window's Cancel sets it.
TEST(ReadOnlyOpen, AStatementEndsSoonAfterTheInterruptionCheckAsks)
{
    QTemporaryDir folder;
    const QString path = personsFile(folder.path());
    const QString endless = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT count(*) FROM n");
    for (const bool readOnly : {true, false}) {
        for (int way = 0; way < 3; ++way) {
            SCOPED_TRACE(std::string(readOnly ? "read only " : "for writing ") + std::to_string(way));
            Database db = readOnly ? OpenDatabaseReadOnly(path) : OpenDatabase(path);
            std::atomic_bool stop{false};
            std::atomic<qint64> stoppedAt{0};
            QElapsedTimer clock;
            clock.start();
            db.setInterruption([&stop] { return stop.load(); });
            std::thread canceller([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                stoppedAt = clock.elapsed();
                stop = true;
            });
            const int error = errorOf([&] {
                if (way == 0) {
                    (void)db.OpenRecordset(endless);
                } else {
                    RowReader rows(db, endless, {},
                                   way == 1 ? RowReader::Through::OwnConnection
                                            : RowReader::Through::DatabaseConnection);
                    (void)rows.next();
                }
            });
            const qint64 ended = clock.elapsed();
            canceller.join();
            EXPECT_EQ(error, errCancelled);
            // Bound for a loaded machine; the statement ends within milliseconds of the stop.
            EXPECT_LT(ended - stoppedAt, 5000);
            std::printf("statement ended %lld ms after the stop\n",
                        static_cast<long long>(ended - stoppedAt));
            // With the check answering no, the database works on.
            stop = false;
            EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT count(*) FROM Card")).Fields(0), Value(3));
        }
    }
    Database db = OpenDatabaseReadOnly(path);
    db.setInterruption([]() -> bool { throw DaoError(errDiskFull, QStringLiteral("thrown by the check")); });
    EXPECT_EQ(errorOf([&] { (void)db.OpenRecordset(endless); }), errDiskFull);
    db.setInterruption({});
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT count(*) FROM Card")).Fields(0), Value(3));
}

// A folder whose name holds Turkish letters, blanks and the characters that mean something in
// a URI (the file is opened for reading by its URI): the file is found and read, in both of
// the journals it may be kept with.
TEST(ReadOnlyOpen, FindsItsFileWhateverTheFoldersName)
{
    QTemporaryDir root;
    const QString folder = QDir(root.path()).filePath(QStringLiteral("Eski Kayıtlar ĞÜŞİÖÇ #1 ?a=b&c %41"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = personsFile(folder);
    for (const bool writeAhead : {false, true}) {
        SCOPED_TRACE(writeAhead ? "write-ahead log" : "rollback journal");
        if (writeAhead)
            runRaw(path, "PRAGMA journal_mode = WAL");
        const QMap<QString, QByteArray> before = testsupport::folderImage(folder);
        Database db = OpenDatabaseReadOnly(path);
        EXPECT_EQ(namesIn(db).size(), 3);
        EXPECT_EQ(db.Name(), path);
        db.Close();
        EXPECT_EQ(testsupport::folderImage(folder), before);
    }
}
