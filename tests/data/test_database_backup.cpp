// Backup and restore of the databases: the Data folder is never a backup folder, however the
// path leads to it; each copy replaces the previous one only when complete; the exit backup
// finds a folder of its own; a restored file replaces the working one in one step.

#include "DataTestSupport.h"
#include "core/DatabaseHandles.h"
#include "core/MainSettings.h"
#include "data/DatabaseBackup.h"
#include "data/DatabaseOpening.h"
#include "platform/dao/DamageCheck.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Maintenance.h"
#include "platform/files/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace datatest;

namespace {

// The databases that SetUp opens and most tests copy. Smoke.mdb is left out on purpose: the first
// test relies on a backup of this list leaving a Smoke.mdb copy alone.
const QStringList twoFiles{QStringLiteral("Personal.mdb"), QStringLiteral("Corvane.mdb")};

// Both ends are included: after SetUp's addPersons(1, 3), addPersons(4, 10) brings the table to
// ten rows. The rows go through the open dbPersonal handle, so the databases must be open when
// this is called.
void addPersons(int from, int to)
{
    for (int i = from; i <= to; ++i)
        dbPersonal.Execute(QStringLiteral("INSERT INTO IDCard (Name) VALUES (?)"),
                           {QStringLiteral("Kişi %1").arg(i)});
}

// Counts the rows in the file at the path, not through the open handles, so it serves for copies
// and working files alike. A file without a count for IDCard gives -1, which keeps it apart from
// an empty table, 0.
qint64 personsIn(const QString& path)
{
    return dao::CountRows(path).value(QStringLiteral("IDCard")).value_or(-1);
}

class DatabaseBackup : public testing::Test {
protected:
    // The three persons are the baseline for the counts in the tests below. A failed ASSERT here
    // keeps the test body from running, so no test works on databases that did not open.
    void SetUp() override
    {
        ASSERT_TRUE(veritabanlariniac());
        addPersons(1, 3);
        backupFolder = files::programPath({QStringLiteral("Yedek")});
        ASSERT_TRUE(QDir().mkpath(backupFolder));
    }
    void TearDown() override
    {
        // The copy step is shared by the whole test program. Left in place, a step that raises an
        // error would also fail the backups of later tests.
        databasebackuptesting::setCopyStep({});
        closeDatabases();
    }

    // Given a name with ".partial" appended, this is also the path where a backup writes a copy
    // before it takes its final name.
    QString copyOf(const QString& name) const { return backupCopyPath(backupFolder, name); }
    // Whether the person and main databases answer after the work.
    static bool databasesOpen() { return rsIDCard.isOpen() && rsPhysicalExam.isOpen(); }

    QString backupFolder;
};

TEST_F(DatabaseBackup, WritesCopiesOfOneMomentAndKeepsTheDatabasesOpen)
{
    // Plain text stands in for the older copy, so that any rewriting of it would show in the byte
    // comparison below.
    QFile older(copyOf(QStringLiteral("Smoke.mdb")));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("an older smoking-clinic copy");
    older.close();

    const BackupResult done = backupDatabases(backupFolder, twoFiles);
    // The two results are checked separately because they can differ: a backup that fails to write
    // must still give the databases back open.
    EXPECT_TRUE(done.written);
    EXPECT_TRUE(done.reopened);
    EXPECT_TRUE(databasesOpen());
    EXPECT_EQ(personsIn(copyOf(QStringLiteral("Personal.mdb"))), 3);
    EXPECT_TRUE(dao::CheckIntegrity(copyOf(QStringLiteral("Corvane.mdb"))).isEmpty());
    EXPECT_EQ(fileBytes(copyOf(QStringLiteral("Smoke.mdb"))), QByteArray("an older smoking-clinic copy"))
        << "the dialog's backup leaves a copy it does not make";
    EXPECT_FALSE(QFileInfo::exists(copyOf(QStringLiteral("Personal.mdb.partial"))));
}

// A copy that fails half-way (the disk fills) leaves the previous generation whole, every file
// of it: the folder never holds files of two backups. The user learns which file failed.
TEST_F(DatabaseBackup, ACopyThatFailsHalfWayLeavesThePreviousCopyWhole)
{
    ASSERT_TRUE(backupDatabases(backupFolder, twoFiles).written);
    const QByteArray previousPersonal = fileBytes(copyOf(QStringLiteral("Personal.mdb")));
    const QByteArray previousMain = fileBytes(copyOf(QStringLiteral("Corvane.mdb")));
    // Both databases change after the first backup, so a new copy of either one would differ from
    // the bytes kept above. Without the new doctor, a wrongly replaced main copy could go
    // unnoticed.
    addPersons(4, 10);
    dbCorvane.Execute(QStringLiteral("INSERT INTO Doctors (Doctor) VALUES (?)"),
                      {QStringLiteral("Dr. Yeni")});

    // Only the person database fails; any other file goes through the real compaction. This shows
    // whether one failed copy also holds back a copy that succeeded.
    databasebackuptesting::setCopyStep([](const QString& source, const QString& target) {
        if (QFileInfo(source).fileName() != QLatin1String("Personal.mdb"))
            return dao::CompactDatabase(source, target);
        QFile half(target);
        half.open(QIODevice::WriteOnly);
        // At most 2048 bytes reach the target before the error, so a truncated file really lies on
        // the disk when the backup has to clean up.
        half.write(fileBytes(source).left(2048));
        half.close();
        dao::raise(dao::errDiskFull);
    });
    // The report is written into these two variables during the backup, so they have to outlive
    // the call.
    QString told;
    Report kind{};
    captureReport(told, kind);

    const BackupResult done = backupDatabases(backupFolder, twoFiles);
    EXPECT_FALSE(done.written);
    EXPECT_TRUE(done.reopened);
    EXPECT_TRUE(databasesOpen());
    EXPECT_EQ(kind, Report::Error);
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(copyOf(QStringLiteral("Personal.mdb"))))) << str(told);
    EXPECT_FALSE(told.contains(QStringLiteral("Corvane.mdb"))) << "the main database's copy did not fail";
    EXPECT_EQ(fileBytes(copyOf(QStringLiteral("Personal.mdb"))), previousPersonal);
    EXPECT_EQ(personsIn(copyOf(QStringLiteral("Personal.mdb"))), 3);
    EXPECT_EQ(fileBytes(copyOf(QStringLiteral("Corvane.mdb"))), previousMain);
    // The temporary of the copy that did not fail must be gone too, not only that of the failed
    // one.
    for (const char* name : {"Personal.mdb.partial", "Corvane.mdb.partial"})
        EXPECT_FALSE(QFileInfo::exists(copyOf(QString::fromLatin1(name)))) << name;
}

// A copy left half-written by a backup that was stopped is not taken for a copy: the next
// backup writes over it and the old copy stays until then.
TEST_F(DatabaseBackup, AHalfWrittenCopyOfAStoppedBackupIsReplacedByTheNext)
{
    ASSERT_TRUE(backupDatabases(backupFolder, twoFiles).written);
    QFile stopped(copyOf(QStringLiteral("Personal.mdb.partial")));
    ASSERT_TRUE(stopped.open(QIODevice::WriteOnly));
    stopped.write("half a database");
    stopped.close();
    // Two more persons tell the copies apart: the old one holds 3 rows, the new one must hold 5.
    addPersons(4, 5);

    ASSERT_TRUE(backupDatabases(backupFolder, twoFiles).written);
    EXPECT_EQ(personsIn(copyOf(QStringLiteral("Personal.mdb"))), 5);
    EXPECT_FALSE(QFileInfo::exists(copyOf(QStringLiteral("Personal.mdb.partial"))));
}

// --- The Data folder is refused however it is named ----------------------------------------

struct FolderCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique within the suite.
    const char* name;
    // A function rather than a path, because the case values are built when the tests are
    // registered, before SetUp has run. Links and folders are thus made only inside the running
    // test.
    std::function<QString()> folder; // made by the case, below the program folder
    bool refused;
};

class BackupFolders : public DatabaseBackup, public testing::WithParamInterface<FolderCase> {};

// Has no trailing separator, which lets one of the cases add it.
QString dataFolder()
{
    return files::programPath({QStringLiteral("Data")});
}

TEST_P(BackupFolders, TheDataFolderIsNeverABackupFolder)
{
    // Called once and kept, since some cases create a link or a folder each time they are called.
    const QString folder = GetParam().folder();
    const QByteArray personal = fileBytes(dataFile(QStringLiteral("Personal.mdb")));
    EXPECT_EQ(isWorkingDataFolder(folder), GetParam().refused);
    QString told;
    Report kind{};
    if (GetParam().refused) {
        captureReport(told, kind);
    }

    const BackupResult done = backupDatabases(folder, twoFiles);
    EXPECT_EQ(done.written, !GetParam().refused);
    // Holds for refused folders as well: a refusal must not leave the program without its
    // databases.
    EXPECT_TRUE(done.reopened);
    EXPECT_TRUE(databasesOpen());
    if (GetParam().refused) {
        EXPECT_EQ(kind, Report::Error);
        EXPECT_EQ(personsIn(dataFile(QStringLiteral("Personal.mdb"))), 3);
        EXPECT_EQ(fileBytes(dataFile(QStringLiteral("Personal.mdb"))), personal)
            << "the working file is untouched";
        EXPECT_FALSE(QFileInfo::exists(dataFile(QStringLiteral("Personal.mdb.partial"))));
    } else {
        EXPECT_EQ(personsIn(backupCopyPath(folder, QStringLiteral("Personal.mdb"))), 3);
    }
}

// Five spellings lead to Data and two do not. Comparing the text of the paths would miss the
// "/../Data" case and both links, while a test on the beginning of the path would wrongly refuse
// "Data2", which starts with "Data".
INSTANTIATE_TEST_SUITE_P(
    Cases, BackupFolders,
    testing::Values(
        FolderCase{"DataItself", [] { return dataFolder(); }, true},
        FolderCase{"DataWithTrailingSeparator", [] { return dataFolder() + QLatin1Char('/'); }, true},
        FolderCase{"DataThroughDotDot",
                   [] { return files::programPath({QStringLiteral("Image")}) + QStringLiteral("/../Data"); },
                   true},
        FolderCase{"SymbolicLinkToData",
                   [] {
                       const QString link = files::programPath({QStringLiteral("DataLink")});
                       QFile::link(dataFolder(), link);
                       return link;
                   },
                   true},
        FolderCase{"FolderInsideALinkToTheProgramFolder",
                   [] {
                       // Here the link is a parent and the last part, Data, is an ordinary folder,
                       // so looking only at whether the chosen folder itself is a link is not
                       // enough.
                       const QString link = files::programPath({QStringLiteral("Program")});
                       QFile::link(files::programFolder(), link);
                       return link + QStringLiteral("/Data");
                   },
                   true},
        FolderCase{"AnotherFolder",
                   [] {
                       const QString other = files::programPath({QStringLiteral("Yedekler")});
                       QDir().mkpath(other);
                       return other;
                   },
                   false},
        FolderCase{"AFolderBesideDataWhoseNameBeginsAlike",
                   [] {
                       const QString other = files::programPath({QStringLiteral("Data2")});
                       QDir().mkpath(other);
                       return other;
                   },
                   false}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

// --- The exit backup ------------------------------------------------------------------------

struct ExitCase {
    const char* name;
    const char* closebackup;               // nullptr: not stored
    std::function<QString()> storedBackUp; // nullptr: not stored
    bool backedUp;                         // the three copies are written
    bool intoProgramBackup;                // into <program folder>/Backup, then stored
};

class ExitBackup : public DatabaseBackup, public testing::WithParamInterface<ExitCase> {};

TEST_P(ExitBackup, BacksUpAllThreeIntoAFolderThatExists)
{
    const ExitCase& row = GetParam();
    // SetUp does not open the smoking-clinic database. Opening it once makes Smoke.mdb exist, so
    // there is a third file to copy; it is closed again before the exit backup starts.
    ASSERT_TRUE(sigaraveritabaniniac());
    closeSmokeDatabase();
    if (row.closebackup)
        saveMainSetting(mainsettings::exitBackupWanted, QString::fromLatin1(row.closebackup));
    // Stays empty when the case stores no folder, which is also what the setting is expected to
    // read as afterwards.
    QString stored;
    if (row.storedBackUp) {
        stored = row.storedBackUp();
        saveMainSetting(mainsettings::backupFolder, stored);
    }
    const QString fallback = files::programPath({QStringLiteral("Backup")});

    // True for every case, including those where the backup is switched off: having nothing to do
    // is not a failure.
    EXPECT_TRUE(exitBackup());
    EXPECT_TRUE(databasesOpen());
    const QString target = row.intoProgramBackup ? fallback : backupFolder;
    // One check serves both ways: the three copies must all exist when the case is backed up, and
    // none may exist when it is not.
    for (const char* name : {"Personal.mdb", "Corvane.mdb", "Smoke.mdb"})
        EXPECT_EQ(QFileInfo::exists(backupCopyPath(target, QString::fromLatin1(name))), row.backedUp) << name;
    if (row.intoProgramBackup) {
        // The fallback replaces an unusable stored folder in the setting, and is written there
        // with a trailing separator.
        EXPECT_EQ(mainSetting(mainsettings::backupFolder), fallback + QDir::separator());
    } else {
        EXPECT_EQ(mainSetting(mainsettings::backupFolder), stored);
    }
    if (!row.backedUp) {
        // With the backup off, not even an empty Backup folder may appear.
        EXPECT_FALSE(QFileInfo::exists(fallback));
    }
    EXPECT_EQ(personsIn(dataFile(QStringLiteral("Personal.mdb"))), 3);
}

// Two cases are off, one uses the stored folder, and five fall back to Backup. "Yedek" is the
// folder SetUp made, while "Gone" is never created. The three spaces are not an empty string, yet
// must count as no folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExitBackup,
    testing::Values(ExitCase{"OffWhenNotStored", nullptr, nullptr, false, false},
                    ExitCase{"OffWhenZero", "0", [] { return files::programPath({QStringLiteral("Yedek")}); },
                             false, false},
                    ExitCase{"IntoTheStoredFolder", "1",
                             [] { return files::programPath({QStringLiteral("Yedek")}); }, true, false},
                    ExitCase{"NoFolderStored", "1", nullptr, true, true},
                    ExitCase{"BlankFolderStored", "1", [] { return QStringLiteral("   "); }, true, true},
                    ExitCase{"StoredFolderGone", "1",
                             [] { return files::programPath({QStringLiteral("Gone")}); }, true, true},
                    ExitCase{"StoredFolderIsData", "1",
                             [] { return files::programPath({QStringLiteral("Data")}); }, true, true},
                    ExitCase{"StoredFolderLinksToData", "1",
                             [] {
                                 const QString link = files::programPath({QStringLiteral("DataLink")});
                                 QFile::link(files::programPath({QStringLiteral("Data")}), link);
                                 return link;
                             },
                             true, true}),
    [](const testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

// The second exit backup replaces all three copies of the first.
TEST_F(DatabaseBackup, TheNextExitReplacesTheCopies)
{
    // No folder is stored, so the first exit falls back to Backup and stores it; the second exit
    // then starts from that stored folder.
    saveMainSetting(mainsettings::exitBackupWanted, QStringLiteral("1"));
    ASSERT_TRUE(exitBackup());
    const QString fallback = files::programPath({QStringLiteral("Backup")});
    EXPECT_EQ(personsIn(backupCopyPath(fallback, QStringLiteral("Personal.mdb"))), 3);
    addPersons(4, 4);
    ASSERT_TRUE(exitBackup());
    EXPECT_EQ(personsIn(backupCopyPath(fallback, QStringLiteral("Personal.mdb"))), 4);
}

// --- Restoring one file ---------------------------------------------------------------------

TEST_F(DatabaseBackup, ARestoredFileReplacesTheWorkingOne)
{
    ASSERT_TRUE(backupDatabases(backupFolder, twoFiles).written);
    addPersons(4, 9);
    // The working file is about to be replaced, so no handle may still hold it open.
    closeDatabases();
    restoreDatabaseFile(copyOf(QStringLiteral("Personal.mdb")), dataFile(QStringLiteral("Personal.mdb")));
    // The working file had 9 rows and the copy 3, so 3 proves that the copy took its place.
    EXPECT_EQ(personsIn(dataFile(QStringLiteral("Personal.mdb"))), 3);
    EXPECT_FALSE(QFileInfo::exists(dataFile(QStringLiteral("Personal.mdb.partial"))));
}

struct RestoreFailure {
    const char* name;
    // Sets up the obstacle once the copy exists and the databases are closed; it gets both paths
    // and uses the one it needs.
    std::function<void(const QString& copy, const QString& working)> arrange;
};

class RestoreFailures : public DatabaseBackup, public testing::WithParamInterface<RestoreFailure> {};

TEST_P(RestoreFailures, AFailedCopyLeavesTheWorkingFileAsItWas)
{
    ASSERT_TRUE(backupDatabases(backupFolder, twoFiles).written);
    addPersons(4, 9);
    closeDatabases();
    const QString copy = copyOf(QStringLiteral("Personal.mdb"));
    const QString working = dataFile(QStringLiteral("Personal.mdb"));
    GetParam().arrange(copy, working);
    // Read after the obstacle is set up, so the comparison covers only what the restore itself
    // does.
    const QByteArray before = fileBytes(working);

    // Unlike a backup, which returns its result, a failed restore reaches the caller as an
    // exception.
    EXPECT_THROW(restoreDatabaseFile(copy, working), dao::DaoError);
    EXPECT_EQ(fileBytes(working), before);
    // The six persons added after the backup are still there: 3 + 6 = 9.
    EXPECT_EQ(personsIn(working), 9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestoreFailures,
    testing::Values(RestoreFailure{"CopyMissing",
                                   [](const QString& copy, const QString&) { QFile::remove(copy); }},
                    RestoreFailure{"CopyIsAFolder",
                                   [](const QString& copy, const QString&) {
                                       // The file has to go first, as a folder cannot be made
                                       // under a name that a file holds.
                                       QFile::remove(copy);
                                       QDir().mkpath(copy);
                                   }},
                    RestoreFailure{"TemporaryCannotBeWritten",
                                   [](const QString&, const QString& working) {
                                       // A folder takes the temporary's name, so no file can be
                                       // written there. The inner folder keeps it from being
                                       // empty, so a plain removal of the directory would not
                                       // clear the way.
                                       QDir().mkpath(working + QStringLiteral(".partial/inside"));
                                   }}),
    [](const testing::TestParamInfo<RestoreFailure>& info) { return std::string(info.param.name); });

} // namespace
