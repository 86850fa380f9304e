// The other installation's Data folder that a merge reads: damaged, older, kept otherwise or
// built to do harm, it is never changed, none of its SQL runs, and what it holds in a table's
// place is refused by name.

#include "core/DatabaseHandles.h"
#include "data/SchemaBuilder.h"
#include "data/merge/DataFolderMerge.h"
#include "data/schema/MainSchema.h"
#include "data/schema/PersonalSchema.h"
#include "data/schema/SmokeSchema.h"
#include "lang/dilmetni.h"
#include "platform/dao/Recordset.h"
#include "platform/settings/Registry.h"
#include "support/FolderImage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace mergesource {

// Counts what the merge reports and stops it at a chosen moment: at a row of a table, or at
// the first question inside a statement.
class StoppingProgress : public MergeProgress {
public:
    QString cancelTable;
    qint64 cancelRow = 0;
    bool stopInsideStatement = false;
    int rowsDone = 0;
    int asked = 0;

    void tableStarted(const QString& table, qint64) override { current_ = table; }
    bool rowDone(qint64 handled) override
    {
        ++rowsDone;
        return !(current_ == cancelTable && handled == cancelRow);
    }
    bool stillWanted() override
    {
        ++asked;
        return !stopInsideStatement;
    }

private:
    QString current_;
};

int compareBytes(void*, int aLength, const void* a, int bLength, const void* b)
{
    const int common = std::min(aLength, bLength);
    const int order = std::memcmp(a, b, std::size_t(common));
    return order != 0 ? order : aLength - bLength;
}

// Runs SQL on a file through SQLite itself, as another program would.
void runRaw(const QString& path, const QByteArray& sql)
{
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_create_collation(raw, "JET", SQLITE_UTF8, nullptr, compareBytes);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(raw, sql.constData(), nullptr, nullptr, &message), SQLITE_OK)
        << sql.constData() << ": " << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close_v2(raw);
}

qint64 countOf(const QString& path, const QByteArray& sql)
{
    sqlite3* raw = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_create_collation(raw, "JET", SQLITE_UTF8, nullptr, compareBytes);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(raw, sql.constData(), -1, &statement, nullptr), SQLITE_OK)
        << sqlite3_errmsg(raw);
    const qint64 count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close_v2(raw);
    return count;
}

class MergeSource : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString source, target;

    void SetUp() override
    {
        source = root.filePath(QStringLiteral("source"));
        target = QFileInfo(dataPath(QStringLiteral("Corvane.mdb"))).absolutePath();
        for (const QString& folder : {source, target}) {
            QDir().mkpath(folder);
            for (const schema::DatabaseLayout* layout :
                 {&schema::personalSchema(), &schema::mainSchema(), &schema::smokeSchema()}) {
                const QString path = QDir(folder).filePath(layout->fileName.toString());
                QFile::remove(path);
                dao::Database database = dao::CreateDatabase(path, layout->collatingOrder.toString());
                addMissingTables(database, *layout);
                database.Close();
            }
        }
        runRaw(personFile(source), "INSERT INTO IDCard (Name) VALUES ('Ayşe Kaya'), ('Can Er')");
        runRaw(QDir(source).filePath(QStringLiteral("Corvane.mdb")),
               "INSERT INTO Operation (\"Count\", Name, Speciality) VALUES (1, 'Can Er', 2)");
        registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), QStringLiteral("Language"),
                              QStringLiteral("en"));
    }

    static QString personFile(const QString& folder)
    {
        return QDir(folder).filePath(QStringLiteral("Personal.mdb"));
    }

    qint64 targetPersons() const { return countOf(personFile(target), "SELECT count(*) FROM IDCard"); }

    void expectNoWorkCopies() const
    {
        EXPECT_TRUE(QDir(target).entryList({QStringLiteral("*.merging*")}, QDir::Files).isEmpty())
            << QDir(target).entryList(QDir::Files).join(u' ').toStdString();
    }
};

} // namespace mergesource

using namespace mergesource;

// Sources as they come: of this version, of the earlier format (which an opening for writing
// rebuilds), kept with a write-ahead log (which an opening for writing switches to a rollback
// journal), and with triggers on the program's own `_dao_database` and on the persons that
// delete the persons or note that they ran. Merged whole, failed half-way and cancelled: the
// source folder holds the same files with the same bytes each time, no trigger ran, and the
// merge brought both persons.
TEST_F(MergeSource, TheSourceIsByteForByteAsItWasAfterAMergeAFailureAndACancelAndNoTriggerRuns)
{
    const QByteArray earlier = "DELETE FROM _dao_database WHERE key = 'format'";
    const struct {
        const char* name;
        QByteArray persons;
        QByteArray main;
    } sources[] = {
        {"current", {}, {}},
        {"earlier format", earlier, earlier},
        {"write-ahead log", "PRAGMA journal_mode = WAL", "PRAGMA journal_mode = WAL"},
        {"triggers",
         earlier + ";CREATE TABLE Ran (x);"
                   "CREATE TRIGGER wipe AFTER INSERT ON _dao_database BEGIN DELETE FROM IDCard; END;"
                   "CREATE TRIGGER wipe2 BEFORE UPDATE ON _dao_database BEGIN DELETE FROM IDCard; END;"
                   "CREATE TRIGGER mark AFTER DELETE ON IDCard BEGIN INSERT INTO Ran VALUES (1); END;",
         earlier + ";CREATE TRIGGER wipe AFTER INSERT ON _dao_database BEGIN DELETE FROM Operation; END;"},
    };
    const QString mainFile = QDir(source).filePath(QStringLiteral("Corvane.mdb"));
    const QString people = personFile(source);
    const QString copy = root.filePath(QStringLiteral("pristine"));
    QDir().mkpath(copy);
    for (const QString& file : {people, mainFile})
        ASSERT_TRUE(QFile::copy(file, QDir(copy).filePath(QFileInfo(file).fileName())));
    for (const auto& kind : sources) {
        SCOPED_TRACE(kind.name);
        for (const QString& file : {people, mainFile}) {
            QFile::remove(file);
            ASSERT_TRUE(QFile::copy(QDir(copy).filePath(QFileInfo(file).fileName()), file));
            const QByteArray& change = file == people ? kind.persons : kind.main;
            if (!change.isEmpty())
                runRaw(file, change);
        }
        const QMap<QString, QByteArray> before = testsupport::folderImage(source);
        for (const char* stop : {"fail", "cancel", "merge"}) {
            SCOPED_TRACE(stop);
            StoppingProgress progress;
            if (QByteArray(stop) == "fail")
                datafoldermergetesting::failAtRow(QStringLiteral("Operation"), 1);
            if (QByteArray(stop) == "cancel") {
                progress.cancelTable = QStringLiteral("IDCard");
                progress.cancelRow = 2;
            }
            const qint64 personsBefore = targetPersons();
            const MergeOutcome outcome = mergeDataFolder(source, target, progress);
            datafoldermergetesting::failAtRow({}, 0);
            EXPECT_EQ(testsupport::folderImage(source), before);
            expectNoWorkCopies();
            if (QByteArray(stop) == "merge") {
                EXPECT_EQ(outcome.result, MergeOutcome::Result::Merged) << outcome.failure.toStdString();
                EXPECT_EQ(targetPersons(), personsBefore + 2);
            } else {
                EXPECT_EQ(outcome.result, QByteArray(stop) == "fail" ? MergeOutcome::Result::Failed
                                                                     : MergeOutcome::Result::Cancelled);
                EXPECT_EQ(targetPersons(), personsBefore);
            }
        }
        EXPECT_EQ(countOf(people, "SELECT count(*) FROM IDCard"), 2);
        EXPECT_EQ(countOf(mainFile, "SELECT count(*) FROM Operation"), 1);
        if (kind.persons.contains("Ran")) {
            EXPECT_EQ(countOf(people, "SELECT count(*) FROM Ran"), 0);
        }
        // The target is emptied of the persons for the next kind of source.
        runRaw(personFile(target), "DELETE FROM IDCard");
    }
}

// A view, a virtual table or a table that computes its columns where the merge reads a table,
// in either file and in the program's own `_dao_database`: the merge fails at once, before it
// reads a row, with a message in the user's language that names it; the view, however endless
// its rows, is never run. Nothing changes on either side.
TEST_F(MergeSource, WhatStandsInATablesPlaceIsRefusedByNameAndNeverRun)
{
    const QByteArray endless = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) ";
    const struct {
        const char* file;
        const char* name;
        QByteArray sql;
        const char* kind;
    } cases[] = {
        {"Personal.mdb", "IDCard",
         "ALTER TABLE IDCard RENAME TO Kept; CREATE VIEW IDCard AS " + endless + "SELECT Kept.* FROM n, Kept",
         "msgmergekindview"},
        {"Personal.mdb", "_dao_database",
         "ALTER TABLE _dao_database RENAME TO Kept; CREATE VIEW _dao_database AS " + endless +
             "SELECT Kept.* FROM n, Kept",
         "msgmergekindview"},
        {"Corvane.mdb", "Operation", "DROP TABLE Operation; CREATE VIRTUAL TABLE Operation USING fts4(Name)",
         "msgmergekindvirtual"},
        {"Personal.mdb", "Account",
         "DROP TABLE Account; CREATE TABLE Account (ac_num, Name AS (ac_num || 'x'))",
         "msgmergekindcomputed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const QMap<QString, QByteArray> targetBefore = testsupport::folderImage(target);
        const QString file = QDir(source).filePath(QString::fromLatin1(c.file));
        runRaw(file, c.sql);
        const QMap<QString, QByteArray> before = testsupport::folderImage(source);
        for (const char* language : {"tr", "en"}) {
            SCOPED_TRACE(language);
            registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"),
                                  QStringLiteral("Language"), QString::fromLatin1(language));
            StoppingProgress progress;
            QElapsedTimer clock;
            clock.start();
            const MergeOutcome outcome = mergeDataFolder(source, target, progress);
            const qint64 took = clock.elapsed();
            ASSERT_EQ(outcome.result, MergeOutcome::Result::Failed);
            EXPECT_EQ(outcome.failedFile, file);
            EXPECT_EQ(outcome.failure,
                      dilmetni(QStringLiteral("msgmergenottable"))
                          .arg(QString::fromLatin1(c.name), dilmetni(QString::fromLatin1(c.kind))));
            EXPECT_TRUE(outcome.failure.contains(QString::fromLatin1(c.name)))
                << outcome.failure.toStdString();
            EXPECT_EQ(progress.rowsDone, 0);
            // Bound for a loaded machine; the refusal takes milliseconds.
            EXPECT_LT(took, 5000);
            std::printf("%s refused in %lld ms\n", c.name, static_cast<long long>(took));
            EXPECT_EQ(testsupport::folderImage(source), before);
            EXPECT_EQ(testsupport::folderImage(target), targetBefore);
            expectNoWorkCopies();
        }
    }
}

// Cancel asked while a statement runs (the progress answers no at its first question inside
// one): the statement ends there and the merge with it, as cancelled, leaving no work copy
// and the target as it was.
TEST_F(MergeSource, ACancelInsideAStatementEndsTheMerge)
{
    // Enough persons that reading them in name order takes many of SQLite's steps.
    runRaw(personFile(source),
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
           "INSERT INTO IDCard (Name) SELECT 'Person ' || i FROM n");
    const QMap<QString, QByteArray> sourceBefore = testsupport::folderImage(source);
    const QMap<QString, QByteArray> targetBefore = testsupport::folderImage(target);
    StoppingProgress progress;
    progress.stopInsideStatement = true;
    const MergeOutcome outcome = mergeDataFolder(source, target, progress);
    EXPECT_EQ(outcome.result, MergeOutcome::Result::Cancelled) << outcome.failure.toStdString();
    EXPECT_GE(progress.asked, 1);
    EXPECT_LT(progress.rowsDone, 20000);
    expectNoWorkCopies();
    EXPECT_EQ(testsupport::folderImage(source), sourceBefore);
    EXPECT_EQ(testsupport::folderImage(target), targetBefore);
}

namespace mergesource {

// A copy of a file and its journal or log taken while `sql` is under way in another program's
// connection that keeps it open: the copies hold a change cut short.
void copyMidChange(const QString& from, const QString& to, const QByteArray& setup, const QByteArray& sql,
                   const QString& suffix)
{
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(from.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_create_collation(raw, "JET", SQLITE_UTF8, nullptr, compareBytes);
    ASSERT_EQ(sqlite3_exec(raw, setup.constData(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(raw);
    ASSERT_EQ(sqlite3_exec(raw, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(raw);
    QFile::remove(to);
    QFile::remove(to + suffix);
    EXPECT_TRUE(QFile::copy(from, to));
    EXPECT_TRUE(QFile::copy(from + suffix, to + suffix));
    sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(raw);
}

} // namespace mergesource

// Damaged sources and sources another program is writing: each merge fails, naming the file,
// before anything is written; neither the source (no file added beside it either) nor the
// target changes, and no work copy is left.
TEST_F(MergeSource, ADamagedOrBusySourceFailsNamingItsFileAndChangesNothing)
{
    const QString people = personFile(source);
    const QString main = QDir(source).filePath(QStringLiteral("Corvane.mdb"));
    const QString spare = root.filePath(QStringLiteral("spare.mdb"));
    ASSERT_TRUE(QFile::copy(people, spare));
    const struct {
        const char* name;
        std::function<void()> damage;
        QString file;
    } cases[] = {
        {"no database at all",
         [&] {
             QFile f(people);
             f.open(QIODevice::WriteOnly);
             f.write(QByteArray(5000, 'x'));
         },
         people},
        {"empty",
         [&] {
             QFile f(people);
             f.open(QIODevice::WriteOnly);
         },
         people},
        {"cut in half",
         [&] {
             QFile f(main);
             f.open(QIODevice::ReadWrite);
             f.resize(f.size() / 2);
         },
         main},
        {"the main file missing", [&] { QFile::remove(main); }, main},
        {"a change cut short (hot journal)",
         [&] {
             copyMidChange(spare, people, "PRAGMA cache_size = 1",
                           "BEGIN; DELETE FROM IDCard; DELETE FROM _dao_fields", QStringLiteral("-journal"));
         },
         people},
        {"changes still in the write-ahead log",
         [&] {
             copyMidChange(spare, people, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0",
                           "DELETE FROM IDCard", QStringLiteral("-wal"));
         },
         people},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.damage();
        const QMap<QString, QByteArray> sourceBefore = testsupport::folderImage(source);
        const QMap<QString, QByteArray> targetBefore = testsupport::folderImage(target);
        StoppingProgress progress;
        const MergeOutcome outcome = mergeDataFolder(source, target, progress);
        EXPECT_EQ(outcome.result, MergeOutcome::Result::Failed);
        EXPECT_EQ(outcome.failedFile, c.file) << outcome.failure.toStdString();
        EXPECT_FALSE(outcome.failure.isEmpty());
        std::printf("%s: %s\n", c.name, qUtf8Printable(outcome.failure));
        EXPECT_EQ(testsupport::folderImage(source), sourceBefore);
        EXPECT_EQ(testsupport::folderImage(target), targetBefore);
        expectNoWorkCopies();
    }
}
