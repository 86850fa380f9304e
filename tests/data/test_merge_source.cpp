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
#include <sys/stat.h>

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
            // The log and its index that the last kind's counting (SQLite reading a file kept
            // with a log) left beside it go with it: beside another file they would refuse it.
            for (const char* suffix : {"", "-wal", "-shm", "-journal"})
                QFile::remove(file + QLatin1String(suffix));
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
        // Judged from the folder and refused unopened (ASourceFileThatMayNotBeRead... words them).
        bool refused = false;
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
         people, true},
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
         people, true},
        {"changes still in the write-ahead log",
         [&] {
             copyMidChange(spare, people, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0",
                           "DELETE FROM IDCard", QStringLiteral("-wal"));
         },
         people, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.damage();
        const QMap<QString, QByteArray> sourceBefore = testsupport::folderImage(source);
        const QMap<QString, QByteArray> targetBefore = testsupport::folderImage(target);
        StoppingProgress progress;
        const MergeOutcome outcome = mergeDataFolder(source, target, progress);
        EXPECT_EQ(outcome.result, c.refused ? MergeOutcome::Result::Refused : MergeOutcome::Result::Failed);
        EXPECT_EQ(outcome.failedFile, c.file) << outcome.failure.toStdString();
        EXPECT_FALSE(outcome.failure.isEmpty());
        std::printf("%s: %s\n", c.name, qUtf8Printable(outcome.failure));
        EXPECT_EQ(testsupport::folderImage(source), sourceBefore);
        EXPECT_EQ(testsupport::folderImage(target), targetBefore);
        expectNoWorkCopies();
    }
}

namespace mergesource {

// What the folder's refusal of a source file must say: the sentence of `key` for the file, what
// lies beside it and where a link leads, in the box's frame.
QString refusal(const char* key, const QString& file, const QString& about, const QString& link = {})
{
    QString text = dilmetni(QString::fromLatin1(key));
    text.replace(QStringLiteral("%1"), QDir::toNativeSeparators(file));
    text.replace(QStringLiteral("%2"), QDir::toNativeSeparators(about));
    return text.replace(QStringLiteral("%3"), QDir::toNativeSeparators(link));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

} // namespace mergesource

// Source files the merge must not read, each judged from the folder before anything is opened
// and refused in its own words, in both languages: a file of no bytes (alone, and with a log
// beside it that an opening would delete), a log holding changes beside a file kept with a
// rollback journal (an opening would make its index beside it and merge the log's rows), a log
// of garbage, a log's index alone, a journal left by a writer killed mid-change, a folder, a
// pipe or a link to nothing in a database's place, a folder where the journal would be, and a
// link whose target has its journal beside it. None is called in use or not found; the source
// folder's listing and bytes, links, folders and pipes included, stay as they were, the target
// too, no person is merged, and no work copy is left.
TEST_F(MergeSource, ASourceFileThatMayNotBeReadIsRefusedUnopenedInItsOwnWords)
{
    const QString people = personFile(source);
    const QString main = QDir(source).filePath(QStringLiteral("Corvane.mdb"));
    const QString spare = root.filePath(QStringLiteral("spare.mdb"));
    const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
    QDir().mkpath(elsewhere);
    ASSERT_TRUE(QFile::copy(people, spare));
    // A log holding a change, taken from a copy kept with a write-ahead log.
    const QString walSpare = root.filePath(QStringLiteral("wal-spare.mdb"));
    ASSERT_TRUE(QFile::copy(people, walSpare));
    const QString logged = root.filePath(QStringLiteral("logged.mdb"));
    copyMidChange(walSpare, logged, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0",
                  "DELETE FROM IDCard", QStringLiteral("-wal"));
    QFile walFile(logged + QStringLiteral("-wal"));
    ASSERT_TRUE(walFile.open(QIODevice::ReadOnly));
    const QByteArray changes = walFile.readAll();
    ASSERT_GT(changes.size(), 0);
    const QString wal = people + QStringLiteral("-wal");
    const QString journal = people + QStringLiteral("-journal");
    const struct {
        const char* name;
        std::function<void()> make;
        const char* key;
        QString file;
        QString about;
        QString link;
    } cases[] = {
        {"empty", [&] { writeFile(people, {}); }, "msgyabancidosyabos", people, people, {}},
        {"empty with a log beside it",
         [&] {
             writeFile(people, {});
             writeFile(wal, changes);
         },
         "msgyabancidosyawal", people, wal, {}},
        {"a log of changes beside a file kept with a rollback journal", [&] { writeFile(wal, changes); },
         "msgyabancidosyawal", people, wal, {}},
        {"a log of garbage", [&] { writeFile(main + QStringLiteral("-wal"), QByteArray(3000, '\x5a')); },
         "msgyabancidosyawal", main, main + QStringLiteral("-wal"), {}},
        {"the log's index alone",
         [&] { writeFile(people + QStringLiteral("-shm"), QByteArray(32768, '\0')); }, "msgyabancidosyashm",
         people, people + QStringLiteral("-shm"), {}},
        {"a journal left by a writer killed mid-change",
         [&] {
             copyMidChange(spare, people, "PRAGMA cache_size = 1",
                           "BEGIN; DELETE FROM IDCard; DELETE FROM _dao_fields", QStringLiteral("-journal"));
         },
         "msgyabancidosyayarimdegisiklik", people, journal, {}},
        {"a folder in the file's place",
         [&] {
             QFile::remove(main);
             QDir().mkpath(main);
         },
         "msgdosyayerindeklasor", main, main, {}},
        {"a pipe in the file's place",
         [&] {
             QFile::remove(people);
             ASSERT_EQ(::mkfifo(QFile::encodeName(people).constData(), 0600), 0);
         },
         "msgdosyayerindeaygit", people, people, {}},
        {"a link to nothing",
         [&] {
             QFile::remove(people);
             ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("gone.mdb")), people));
         },
         "msgbaglantihedefsiz", people, root.filePath(QStringLiteral("gone.mdb")), {}},
        {"a folder where its journal would be", [&] { QDir().mkpath(journal); }, "msgyabancidosyayanindatuhaf",
         people, journal, {}},
        {"a link whose target has a change cut short beside it",
         [&] {
             const QString target = QDir(elsewhere).filePath(QStringLiteral("Personal.mdb"));
             copyMidChange(spare, target, "PRAGMA cache_size = 1",
                           "BEGIN; DELETE FROM IDCard; DELETE FROM _dao_fields", QStringLiteral("-journal"));
             QFile::remove(people);
             ASSERT_TRUE(QFile::link(target, people));
         },
         "msgyabancidosyayarimdegisiklik", people, QDir(elsewhere).filePath(QStringLiteral("Personal.mdb-journal")),
         QDir(elsewhere).filePath(QStringLiteral("Personal.mdb"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(source).removeRecursively();
        QDir(elsewhere).removeRecursively();
        QDir().mkpath(elsewhere);
        SetUp();
        c.make();
        const QMap<QString, QByteArray> sourceBefore = testsupport::folderListing(source);
        const QMap<QString, QByteArray> elsewhereBefore = testsupport::folderListing(elsewhere);
        const QMap<QString, QByteArray> targetBefore = testsupport::folderImage(target);
        for (const char* language : {"tr", "en"}) {
            SCOPED_TRACE(language);
            registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), QStringLiteral("Language"),
                                  QString::fromLatin1(language));
            StoppingProgress progress;
            const MergeOutcome outcome = mergeDataFolder(source, target, progress);
            EXPECT_EQ(outcome.result, MergeOutcome::Result::Refused) << outcome.failure.toStdString();
            EXPECT_EQ(outcome.failedFile, c.file);
            EXPECT_EQ(outcome.failure, refusal(c.key, c.file, c.about, c.link));
            EXPECT_EQ(progress.rowsDone, 0);
            EXPECT_EQ(testsupport::folderListing(source), sourceBefore);
            EXPECT_EQ(testsupport::folderListing(elsewhere), elsewhereBefore);
            EXPECT_EQ(testsupport::folderImage(target), targetBefore);
            expectNoWorkCopies();
        }
    }
}

// A source file written while the merge reads it (another program saving a person meanwhile):
// the merge, which takes no lock on it, finds its identity changed once it has read everything
// and puts nothing in place; the target keeps its persons and the words say what happened.
TEST_F(MergeSource, ASourceWrittenWhileItIsReadFailsTheMergeBeforeAnythingIsPutInPlace)
{
    class WritingProgress : public StoppingProgress {
    public:
        QString file;
        bool wrote = false;
        bool rowDone(qint64 handled) override
        {
            if (!wrote) {
                wrote = true;
                runRaw(file, "INSERT INTO IDCard (Name) VALUES ('Written Meanwhile')");
            }
            return StoppingProgress::rowDone(handled);
        }
    };
    WritingProgress progress;
    progress.file = personFile(source);
    const qint64 personsBefore = targetPersons();
    const MergeOutcome outcome = mergeDataFolder(source, target, progress);
    ASSERT_TRUE(progress.wrote);
    EXPECT_EQ(outcome.result, MergeOutcome::Result::Refused) << outcome.failure.toStdString();
    EXPECT_EQ(outcome.failure, refusal("msgyabancidosyadegisti", personFile(source), personFile(source)));
    EXPECT_EQ(targetPersons(), personsBefore);
    expectNoWorkCopies();
}

namespace mergesource {

// A clock that moves 10 ms at every reading, so each check of the merge's Cancel is 10 ms of its
// time: the questions are counted against the checks, whatever the machine's speed.
class CountingClockProgress : public StoppingProgress {
public:
    qint64 now = 0;
    int readings = 0;
    QString current;
    QString stopInTable;
    int askedInStopTable = 0;

    qint64 clockMs() override
    {
        ++readings;
        return now += 10;
    }
    void tableStarted(const QString& table, qint64 rows) override
    {
        current = table;
        StoppingProgress::tableStarted(table, rows);
    }
    bool stillWanted() override
    {
        StoppingProgress::stillWanted();
        if (current != stopInTable || stopInTable.isEmpty())
            return true;
        ++askedInStopTable;
        return false;
    }
};

} // namespace mergesource

// A long merge (20,000 persons read in name order) asks whether it is still wanted every 40 ms of
// its time, not at every check (which would cost) nor seldom (the window would not answer Esc).
TEST_F(MergeSource, CancelIsAskedEveryFortyMillisecondsOfTheMergesTime)
{
    runRaw(personFile(source),
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
           "INSERT INTO IDCard (Name) SELECT 'Person ' || i FROM n");
    CountingClockProgress progress;
    const MergeOutcome outcome = mergeDataFolder(source, target, progress);
    ASSERT_EQ(outcome.result, MergeOutcome::Result::Merged) << outcome.failure.toStdString();
    std::printf("%d checks, %d questions\n", progress.readings, progress.asked);
    ASSERT_GT(progress.readings, 100);
    // Every fourth check at 10 ms a check (a question when 40 ms have passed since the last).
    EXPECT_GE(progress.asked * 5, progress.readings);
    EXPECT_LE(progress.asked * 3, progress.readings);
}

// Cancel asked while the merge writes its work copies (the visit index rebuilt over a target of
// 20,000 records, in one long statement): the statement ends there, the merge is cancelled and the
// target stays as it was, without a work copy.
TEST_F(MergeSource, CancelEndsALongWriteIntoTheWorkCopies)
{
    runRaw(QDir(target).filePath(QStringLiteral("Corvane.mdb")),
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
           "INSERT INTO Operation (\"Count\", Name, Speciality, Date) "
           "SELECT i, 'Person ' || i, 2, '2024-01-01 00:00:00' FROM n");
    const QMap<QString, QByteArray> targetBefore = testsupport::folderImage(target);
    CountingClockProgress progress;
    progress.stopInTable = QStringLiteral("Visit");
    const MergeOutcome outcome = mergeDataFolder(source, target, progress);
    EXPECT_EQ(outcome.result, MergeOutcome::Result::Cancelled) << outcome.failure.toStdString();
    EXPECT_EQ(progress.askedInStopTable, 1);
    EXPECT_EQ(testsupport::folderImage(target), targetBefore);
    expectNoWorkCopies();
}

// The merged files put in place, the persons' file first, when the main file's place cannot be
// taken (a folder stands there): the merge is not told as failed with nothing changed, for the
// persons' file already holds the merged persons; it is told unfinished, and its record stays
// for the next opening to finish.
TEST_F(MergeSource, AnUnfinishedSwitchIsNotToldAsNothingChanged)
{
    const QString mainFile = QDir(target).filePath(QStringLiteral("Corvane.mdb"));
    const QString kept = root.filePath(QStringLiteral("kept-main.mdb"));
    const qint64 personsBefore = targetPersons();
    StoppingProgress progress;
    const MergeOutcome outcome = mergeDataFolder(source, target, progress, [&] {
        ASSERT_TRUE(QFile::rename(mainFile, kept));
        ASSERT_TRUE(QDir().mkpath(QDir(mainFile).filePath(QStringLiteral("in the way"))));
    });
    EXPECT_EQ(outcome.result, MergeOutcome::Result::SwitchUnfinished) << outcome.failure.toStdString();
    EXPECT_FALSE(outcome.failure.isEmpty());
    EXPECT_EQ(targetPersons(), personsBefore + 2);
    EXPECT_TRUE(QFileInfo::exists(QDir(target).filePath(QStringLiteral("FileSwitch.pending"))));
    // The folder as it was for the next test: the main file back, the switch given up.
    QDir(mainFile).removeRecursively();
    ASSERT_TRUE(QFile::rename(kept, mainFile));
    QFile::remove(QDir(target).filePath(QStringLiteral("FileSwitch.pending")));
    for (const QString& copy : QDir(target).entryList({QStringLiteral("*.merging*")}, QDir::Files))
        QFile::remove(QDir(target).filePath(copy));
}
