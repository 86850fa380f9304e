// A sudden stop (kill -9, a power cut) in the middle of a change over several files: a child
// process of this test makes the change on the test's Data folder and is stopped at a random
// moment; the files are then read as the next start reads them. Every trial must find the old
// state or the new one, the same in all three databases (or in all three backup copies).

#include "DataTestSupport.h"
#include "PersonRecordsFixture.h"
#include "core/DatabaseHandles.h"
#include "data/DatabaseBackup.h"
#include "data/DatabaseOpening.h"
#include "data/PersonRecords.h"
#include "platform/dao/Database.h"
#include "platform/files/ProgramFolder.h"
#include "support/ChildProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace datatest;

namespace {

const QStringList databases{QStringLiteral("Personal.mdb"), QStringLiteral("Corvane.mdb"), QStringLiteral("Smoke.mdb")};
const QString worker = QStringLiteral("DISABLED_SuddenStopWorker.Works");

QString backupFolder()
{
    return files::programPath({QStringLiteral("Yedek")});
}

// The rows named `name` exactly in each of the three files of `folder`.
struct NamedRows {
    qint64 personal = 0;
    qint64 main = 0;
    qint64 smoke = 0;
};

qint64 count(dao::Database& database, const QString& table, const QString& field, const QString& name)
{
    return database
        .OpenRecordset(QStringLiteral("SELECT count(*) FROM \"%1\" WHERE \"%2\" = ? COLLATE BINARY").arg(table, field),
                       {name})
        .Fields(0)
        .toLongLong();
}

NamedRows rowsNamedIn(const QString& folder, const QString& name)
{
    NamedRows rows;
    dao::Database personal = dao::OpenDatabase(QDir(folder).filePath(QStringLiteral("Personal.mdb")));
    rows.personal = count(personal, QStringLiteral("IDCard"), QStringLiteral("Name"), name);
    dao::Database main = dao::OpenDatabase(QDir(folder).filePath(QStringLiteral("Corvane.mdb")));
    for (const NameTable& table : mainNameTables())
        rows.main += count(main, table.table, table.field, name);
    dao::Database smoke = dao::OpenDatabase(QDir(folder).filePath(QStringLiteral("Smoke.mdb")));
    rows.smoke = count(smoke, QStringLiteral("Smoke"), QStringLiteral("name"), name) +
                 smoke.OpenRecordset(QStringLiteral("SELECT count(*) FROM Smoke_Control WHERE sm_num IN (SELECT "
                                                    "sm_num FROM Smoke WHERE name = ? COLLATE BINARY)"),
                                     {name})
                     .Fields(0)
                     .toLongLong();
    return rows;
}

// "old" or "new" for each file of `folder`, joined: the person's rows under the first name
// only, or under the second only ("none" is the new state of a delete).
QString statesIn(const QString& folder, const QString& before, const QString& after)
{
    const NamedRows old = rowsNamedIn(folder, before);
    const NamedRows now = after.isEmpty() ? NamedRows{} : rowsNamedIn(folder, after);
    const auto state = [&](qint64 oldRows, qint64 newRows) {
        if (oldRows > 0 && newRows == 0)
            return QStringLiteral("old");
        if (oldRows == 0 && (newRows > 0 || after.isEmpty()))
            return QStringLiteral("new");
        return QStringLiteral("both");
    };
    return state(old.personal, now.personal) + u' ' + state(old.main, now.main) + u' ' +
           state(old.smoke, now.smoke);
}

bool consistent(const QString& states)
{
    return states == QLatin1String("old old old") || states == QLatin1String("new new new");
}

struct Trials {
    int trials = 0;
    int failures = 0;
    int old = 0;
    QStringList failed;
};

QString dataFilesFolder()
{
    return QFileInfo(dataFile(QStringLiteral("x"))).absolutePath();
}

// The Data folder as the next start leaves it: opened (which finishes what a sudden stop cut
// short) and closed again.
void startAgain()
{
    EXPECT_TRUE(veritabanlariniac());
    closeDatabases();
}

void copyFolder(const QString& from, const QString& to)
{
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    for (const QFileInfo& file : QDir(from).entryInfoList(QDir::Files))
        QFile::copy(file.absoluteFilePath(), QDir(to).filePath(file.fileName()));
}

// The Data and backup folders as `setup` leaves them, made once and put back before each
// trial.
class Arrangement {
public:
    explicit Arrangement(const std::function<void()>& setup)
    {
        storePersonFixture();
        setup();
        closeDatabases();
        closeSmokeDatabase();
        copyFolder(dataFilesFolder(), QDir(kept_.path()).filePath(QStringLiteral("Data")));
        copyFolder(backupFolder(), QDir(kept_.path()).filePath(QStringLiteral("Yedek")));
    }
    void putBack() const
    {
        copyFolder(QDir(kept_.path()).filePath(QStringLiteral("Data")), dataFilesFolder());
        copyFolder(QDir(kept_.path()).filePath(QStringLiteral("Yedek")), backupFolder());
    }

private:
    QTemporaryDir kept_;
};

// One kind of change, tried `trials` times on the arranged files: the child makes the change
// and is killed a random time after it began, within the time an uncut change takes; `states`
// reads the files as the next start does.
Trials runTrials(const QString& work, int trials, const Arrangement& arranged, const std::function<QString()>& states)
{
    // The time one change takes here, from an uncut run.
    qint64 span = 0;
    {
        arranged.putBack();
        testsupport::ChildProcess child(worker, work);
        EXPECT_TRUE(child.waitForLine("ready", 60000));
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(child.waitForLine("done", 60000)) << work.toStdString();
        span = std::max<qint64>(timer.elapsed(), 2);
        child.waitForEnd(60000);
        EXPECT_EQ(states(), QStringLiteral("new new new")) << "the uncut change";
    }
    Trials result;
    for (int i = 0; i < trials; ++i) {
        arranged.putBack();
        testsupport::ChildProcess child(worker, work);
        if (!child.waitForLine("ready", 60000)) {
            ADD_FAILURE() << "the child did not start";
            continue;
        }
        QThread::usleep(QRandomGenerator::global()->bounded(quint64(span * 1000 + 1)));
        child.kill();
        const QString found = states();
        ++result.trials;
        if (!consistent(found)) {
            ++result.failures;
            result.failed << found;
        } else if (found.startsWith(QLatin1String("old"))) {
            ++result.old;
        }
    }
    std::printf("%s: %d trials, %d mixed, %d old, %d new (one change took %lld ms)\n", qPrintable(work),
                result.trials, result.failures, result.old, result.trials - result.failures - result.old, span);
    return result;
}

constexpr int trialsPerChange = 20;
// How long another workstation renames a person back and forth while this one backs up.
constexpr qint64 renamingMs = 4000;

} // namespace

// The work of the child process: the change named by the parent, on the parent's folder.
TEST(DISABLED_SuddenStopWorker, Works)
{
    const QString work = testsupport::childWork();
    ASSERT_FALSE(work.isEmpty());
    testsupport::useParentFolders();
    ASSERT_TRUE(veritabanlariniac());
    if (work == QLatin1String("restore"))
        closeDatabases();
    testsupport::tellParent("ready");
    if (work == QLatin1String("rename")) {
        EXPECT_TRUE(renamePerson(ayse, renamed));
    } else if (work == QLatin1String("delete")) {
        EXPECT_TRUE(deletePerson(ayse, true));
    } else if (work == QLatin1String("backup")) {
        EXPECT_TRUE(backupDatabases(backupFolder(), databases).written);
    } else if (work == QLatin1String("renames")) {
        // Renamed there and back, one rename after the other, for a while.
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; timer.elapsed() < renamingMs; ++i)
            EXPECT_TRUE(i % 2 == 0 ? renamePerson(ayse, renamed) : renamePerson(renamed, ayse));
    } else if (work == QLatin1String("restore")) {
        std::vector<RestoredFile> files;
        for (const QString& name : databases)
            files.push_back({backupCopyPath(backupFolder(), name), dataPath(name)});
        restoreDatabaseFiles(files);
    }
    testsupport::tellParent("done");
}

TEST(SuddenStop, ARenameLeavesTheOldNameOrTheNewInAllThreeFiles)
{
    const Arrangement arranged([] {});
    const Trials trials = runTrials(QStringLiteral("rename"), trialsPerChange, arranged, [] {
        startAgain();
        return statesIn(dataFilesFolder(), ayse, renamed);
    });
    EXPECT_EQ(trials.failures, 0) << trials.failed.join(u',').toStdString();
}

TEST(SuddenStop, ADeleteLeavesThePersonWholeOrGoneInAllThreeFiles)
{
    const Arrangement arranged([] {});
    const Trials trials = runTrials(QStringLiteral("delete"), trialsPerChange, arranged, [] {
        startAgain();
        return statesIn(dataFilesFolder(), ayse, QString());
    });
    EXPECT_EQ(trials.failures, 0) << trials.failed.join(u',').toStdString();
}

// The backup folder holds a backup from before a rename; the child backs up the renamed
// files over it.
TEST(SuddenStop, ABackupLeavesTheOldCopiesOrTheNewInTheBackupFolder)
{
    const Arrangement arranged([] {
        ASSERT_TRUE(QDir().mkpath(backupFolder()));
        ASSERT_TRUE(backupDatabases(backupFolder(), databases).written);
        ASSERT_TRUE(renamePerson(ayse, renamed));
    });
    const Trials trials = runTrials(QStringLiteral("backup"), trialsPerChange, arranged, [] {
        startAgain();
        return statesIn(backupFolder(), ayse, renamed);
    });
    EXPECT_EQ(trials.failures, 0) << trials.failed.join(u',').toStdString();
}

// The backup folder holds a backup taken after a rename, which was then undone; the child
// restores the backup over the working files.
TEST(SuddenStop, ARestoreLeavesTheWorkingFilesOrTheBackupInTheDataFolder)
{
    const Arrangement arranged([] {
        ASSERT_TRUE(renamePerson(ayse, renamed));
        ASSERT_TRUE(QDir().mkpath(backupFolder()));
        ASSERT_TRUE(backupDatabases(backupFolder(), databases).written);
        ASSERT_TRUE(renamePerson(renamed, ayse));
    });
    // Old: the working files (the name given back); new: the backup's (the name of the rename).
    const Trials trials = runTrials(QStringLiteral("restore"), trialsPerChange, arranged, [] {
        startAgain();
        return statesIn(dataFilesFolder(), ayse, renamed);
    });
    EXPECT_EQ(trials.failures, 0) << trials.failed.join(u',').toStdString();
}

// Another workstation renames a person there and back, one rename after the other, while this
// one takes backups: every backup holds the three files of one moment, the old name in all
// three or the new one in all three.
TEST(SuddenStop, ABackupTakenWhileAnotherWorkstationRenamesHoldsOneMomentOfAllThreeFiles)
{
    storePersonFixture(); // leaves the databases open, as a running workstation has them
    ASSERT_TRUE(QDir().mkpath(backupFolder()));
    testsupport::ChildProcess child(worker, QStringLiteral("renames"));
    ASSERT_TRUE(child.waitForLine("ready", 60000));
    Trials backups;
    QStringList seen;
    // Backs up until the child tells it is done (waiting a moment for its output each time).
    while (!child.waitForLine("done", 1) && backups.trials < 500) {
        if (!backupDatabases(backupFolder(), databases).written) {
            ADD_FAILURE() << "a backup was not written";
            break;
        }
        const QString found = statesIn(backupFolder(), ayse, renamed);
        ++backups.trials;
        if (!seen.contains(found))
            seen << found;
        if (!consistent(found)) {
            ++backups.failures;
            backups.failed << found;
        }
    }
    ASSERT_TRUE(child.waitForEnd(60000));
    std::printf("backups during renames: %d, mixed: %d, states seen: %s\n", backups.trials, backups.failures,
                qPrintable(seen.join(u',')));
    EXPECT_GE(backups.trials, 5);
    EXPECT_EQ(backups.failures, 0) << backups.failed.join(u',').toStdString();
}
