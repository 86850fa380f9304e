#include "platform/files/FileError.h"
#include "platform/files/RecordFile.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString dataFile(const QString& name)
{
    return QDir(testsupport::programFolder()).filePath(name);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A workstation slot: name (40), in use, reserved, refresh, then padding to 128 bytes.
files::RecordBuffer slot(const QString& name, qint16 inUse, qint16 refresh)
{
    files::RecordBuffer record(128);
    record.setText(0, 40, name);
    record.setInt16(40, inUse);
    record.setInt16(44, refresh);
    return record;
}

TEST(RecordFile, RecordsAreWrittenByteForByteAtTheirPlaces)
{
    const QString path = dataFile(QStringLiteral("net.dat"));
    files::RecordFile file;
    file.open(path, 128);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(file.recordCount(), 0);

    file.write(2, slot(QStringLiteral("Ayşe Işık"), 1, 0));
    QByteArray expected(128, '\0'); // record 1 is a gap of zero bytes
    expected += QByteArray("Ay\xFE"
                           "e I\xFE\xFDk") +
                QByteArray(31, ' ');
    expected += QByteArray("\x01\x00\x00\x00\x00\x00", 6) + QByteArray(82, '\0');
    EXPECT_EQ(fileBytes(path), expected);
    EXPECT_EQ(file.recordCount(), 2);

    const files::RecordBuffer back = file.read(2);
    EXPECT_EQ(back.bytes(), expected.mid(128));
    EXPECT_EQ(back.text(0, 40).trimmed(), QStringLiteral("Ayşe Işık"));
    EXPECT_EQ(back.int16(40), 1);
}

TEST(RecordFile, ARecordPastTheEndReadsAsTheClearedRecord)
{
    const QString path = dataFile(QStringLiteral("net.dat"));
    {
        QFile partial(path);
        ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
        partial.write(QByteArray(128, 'x') + QByteArray("Ali"));
    }
    files::RecordFile slotFile;
    slotFile.open(path, 128);
    EXPECT_EQ(slotFile.recordCount(), 1); // the partial record is not counted
    EXPECT_EQ(slotFile.read(1).bytes(), QByteArray(128, 'x'));
    // A slot beyond the end is empty: a name of zero bytes and all integers 0.
    EXPECT_EQ(slotFile.read(2).bytes(), QByteArray("Ali") + QByteArray(125, '\0'));
    EXPECT_EQ(slotFile.read(9).bytes(), QByteArray(128, '\0'));

    // A settings record is cleared to blank texts and zero integers.
    files::RecordBuffer clearedSettings(320);
    clearedSettings.setText(0, 30, QString());
    for (int offset = 70; offset < 320; offset += 50)
        clearedSettings.setText(offset, 50, QString());
    files::RecordFile settings;
    settings.open(dataFile(QStringLiteral("setting.dat")), 320, clearedSettings);
    const files::RecordBuffer record26 = settings.read(26);
    EXPECT_EQ(record26.bytes(), clearedSettings.bytes());
    EXPECT_EQ(record26.text(0, 30).trimmed(), QString());
    EXPECT_EQ(record26.int16(30), 0);
}

TEST(RecordFile, ReadModifyWriteKeepsTheFieldsNotNamed)
{
    files::RecordFile file;
    file.open(dataFile(QStringLiteral("net.dat")), 128);
    file.write(1, slot(QStringLiteral("Ali Veli"), 1, 0));
    file.write(3, slot(QStringLiteral("Can"), 1, 0));

    file.modify(1, [](files::RecordBuffer& r) { r.setInt16(44, 1); });
    file.modify(5, [](files::RecordBuffer& r) { r.setInt16(44, 1); });

    EXPECT_EQ(file.read(1).bytes(), slot(QStringLiteral("Ali Veli"), 1, 1).bytes());
    EXPECT_EQ(file.read(3).bytes(), slot(QStringLiteral("Can"), 1, 0).bytes());
    files::RecordBuffer marked(128);
    marked.setInt16(44, 1);
    EXPECT_EQ(file.read(5).bytes(), marked.bytes());
    EXPECT_EQ(file.recordCount(), 5);
}

class WritesOfEveryKind : public testing::TestWithParam<files::RecordFile::Writes> {};

TEST_P(WritesOfEveryKind, AreSeenAtOnceThroughAnotherOpening)
{
    const QString path = dataFile(u"net.dat"_s);
    files::RecordFile first;
    files::RecordFile second;
    first.open(path, 128, files::RecordBuffer(), GetParam());
    second.open(path, 128);
    first.write(1, slot(u"Ali"_s, 1, 0));
    EXPECT_EQ(second.read(1).text(0, 3), u"Ali"_s);
    second.modify(1, [](files::RecordBuffer& r) { r.setInt16(44, 1); });
    EXPECT_EQ(first.read(1).int16(44), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WritesOfEveryKind,
                         testing::Values(files::RecordFile::Writes::Durable,
                                         files::RecordFile::Writes::SeenAtOnce));

TEST(RecordFile, SeveralRecordsAreReadAtOnceThoseMissingAsTheClearedRecord)
{
    const QString path = dataFile(u"several.dat"_s);
    files::RecordFile file;
    files::RecordBuffer cleared(128);
    cleared.setText(0, 40, u"boş"_s);
    file.open(path, 128, cleared);
    file.write(2, slot(u"Ali"_s, 1, 0));
    file.write(3, slot(u"Veli"_s, 0, 1));

    const std::vector<files::RecordBuffer> records = file.readRecords(2, 3);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].bytes(), slot(u"Ali"_s, 1, 0).bytes());
    EXPECT_EQ(records[1].bytes(), slot(u"Veli"_s, 0, 1).bytes());
    EXPECT_EQ(records[2].bytes(), cleared.bytes());
    EXPECT_EQ(file.readRecords(1, 1).front().bytes(), QByteArray(128, '\0'));
}

// Where a write that is to be seen at once may skip the disk: only on the file systems that
// this machine alone reaches. Any other, and any unknown one, takes every write to its server.
struct FileSystemCase {
    const char* name;
    qint64 type;
    bool local;
};

void PrintTo(const FileSystemCase& c, std::ostream* out)
{
    *out << c.name;
}

class FileSystemKinds : public testing::TestWithParam<FileSystemCase> {};

TEST_P(FileSystemKinds, OnlyThoseOfThisMachineAreLocal)
{
    EXPECT_EQ(files::isMachineLocalFileSystem(GetParam().type), GetParam().local);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Types, FileSystemKinds, testing::Values(
    FileSystemCase{"ext4",    0xEF53,     true},
    FileSystemCase{"xfs",     0x58465342, true},
    FileSystemCase{"btrfs",   0x9123683E, true},
    FileSystemCase{"tmpfs",   0x01021994, true},
    FileSystemCase{"overlay", 0x794C7630, true},
    FileSystemCase{"nfs",     0x6969,     false},
    FileSystemCase{"smb2",    0xFE534D42, false},
    FileSystemCase{"cifs",    0xFF534D42, false},
    FileSystemCase{"fuse",    0x65735546, false},
    FileSystemCase{"unknown", 0x12345678, false}));
// clang-format on

TEST(RecordFile, MisuseIsReportedWithItsErrorNumber)
{
    files::RecordFile file;
    const struct {
        std::function<void()> call;
        int number;
    } cases[] = {
        {[&] { file.read(1); }, files::FileError::BadFileMode},
        {[&] { file.open(dataFile(QStringLiteral("missing/net.dat")), 128); },
         files::FileError::PathFileAccessError},
        {[&] {
             file.open(dataFile(QStringLiteral("net.dat")), 128);
             file.read(0);
         },
         files::FileError::BadRecordNumber},
        {[&] { file.write(-1, files::RecordBuffer(128)); }, files::FileError::BadRecordNumber},
        {[&] { file.write(1, files::RecordBuffer(46)); }, files::FileError::PathFileAccessError},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        try {
            cases[i].call();
            ADD_FAILURE() << "case " << i << " raised nothing";
        } catch (const files::FileError& error) {
            EXPECT_EQ(error.number(), cases[i].number) << "case " << i << ": " << error.what();
        }
    }
    EXPECT_EQ(file.recordCount(), 0);
    file.close();
    EXPECT_FALSE(file.isOpen());
}

TEST(RecordFileLocks, LocksOfAnotherOpeningAreSeenAndConflict)
{
    const QString path = dataFile(QStringLiteral("net.dat"));
    files::RecordFile mine;
    files::RecordFile other;
    mine.open(path, 128);
    other.open(path, 128);
    using Kind = files::RecordFile::LockKind;

    EXPECT_TRUE(mine.tryLockRange(1000, 1, Kind::Shared));
    EXPECT_FALSE(mine.isRangeLockedElsewhere(1000, 1)); // its own lock stands in nobody's way
    EXPECT_TRUE(other.isRangeLockedElsewhere(1000, 1));
    EXPECT_TRUE(other.isRangeLockedElsewhere(990, 20));
    EXPECT_FALSE(other.isRangeLockedElsewhere(1001, 5));
    EXPECT_TRUE(other.tryLockRange(1000, 1, Kind::Shared));
    EXPECT_FALSE(other.tryLockRange(1000, 1, Kind::Exclusive)); // mine still holds it shared

    EXPECT_TRUE(mine.tryLockRange(2000, 128, Kind::Exclusive));
    EXPECT_FALSE(other.tryLockRange(2100, 1, Kind::Shared));

    mine.unlockRange(2000, 128);
    EXPECT_FALSE(other.isRangeLockedElsewhere(2000, 128));
    mine.close();
    EXPECT_FALSE(other.isRangeLockedElsewhere(1000, 1));
    EXPECT_TRUE(other.tryLockRange(1000, 1, Kind::Exclusive));
}

// Runs as the other workstation when the test executable is started again by the test
// below: takes a lock on the file it is given, says so and waits to be killed.
TEST(RecordFileLocks, LockHolderProcess)
{
    const QString path = qEnvironmentVariable("CORVANE_LOCK_HOLDER_FILE");
    if (path.isEmpty())
        GTEST_SKIP() << "runs only as the second process of LockOfAnotherProcessEndsWithIt";
    files::RecordFile file;
    file.open(path, 128);
    ASSERT_TRUE(file.tryLockRange(1000, 1, files::RecordFile::LockKind::Shared));
    std::fputs("locked\n", stdout);
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

// Starts a copy of this executable that locks the file at `path` and holds the lock until it
// ends; returns once the lock is held.
void startLockHolder(QProcess& holder, const QString& path)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CORVANE_LOCK_HOLDER_FILE"), path);
    holder.setProcessEnvironment(environment);
    holder.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=RecordFileLocks.LockHolderProcess")});
    ASSERT_TRUE(holder.waitForStarted());
    QByteArray output;
    while (!output.contains("locked\n") && holder.waitForReadyRead(10000))
        output += holder.readAllStandardOutput();
    ASSERT_TRUE(output.contains("locked\n")) << output.toStdString();
}

TEST(RecordFileLocks, LockOfAnotherProcessEndsWithIt)
{
    const QString path = dataFile(QStringLiteral("net.dat"));
    files::RecordFile mine;
    mine.open(path, 128);

    QProcess holder;
    ASSERT_NO_FATAL_FAILURE(startLockHolder(holder, path));

    EXPECT_TRUE(mine.isRangeLockedElsewhere(1000, 1));
    EXPECT_FALSE(mine.tryLockRange(1000, 1, files::RecordFile::LockKind::Exclusive));

    holder.kill(); // the workstation ends without closing anything
    ASSERT_TRUE(holder.waitForFinished(10000));
    EXPECT_FALSE(mine.isRangeLockedElsewhere(1000, 1));
    EXPECT_TRUE(mine.tryLockRange(1000, 1, files::RecordFile::LockKind::Exclusive));
}

// Locks kept within the process, as a mount that does not pass locks on keeps them: another
// process's lock is not seen here, while two openings in this process still see each other's.
TEST(RecordFileLocks, LocksKeptWithinTheProcessMissAnotherProcessButMeetEachOther)
{
    const QString path = dataFile(QStringLiteral("net.dat"));
    QProcess holder;
    ASSERT_NO_FATAL_FAILURE(startLockHolder(holder, path));

    files::keepLocksWithinProcess(true);
    files::RecordFile mine;
    files::RecordFile other;
    mine.open(path, 128);
    other.open(path, 128);
    files::keepLocksWithinProcess(false);
    using Kind = files::RecordFile::LockKind;
    EXPECT_FALSE(mine.isRangeLockedElsewhere(1000, 1)) << "the other process's lock is not seen";
    EXPECT_TRUE(mine.tryLockRange(1000, 1, Kind::Exclusive));
    EXPECT_TRUE(other.isRangeLockedElsewhere(1000, 1));
    EXPECT_FALSE(other.tryLockRange(1000, 1, Kind::Shared));
    // Files opened once it is off see the other process again.
    files::RecordFile later;
    later.open(path, 128);
    EXPECT_TRUE(later.isRangeLockedElsewhere(1000, 1));
    holder.kill();
    holder.waitForFinished(10000);
}

// Record locks: while another opening holds a record's lock exclusively (a write at work), a
// read of that record waits until the write ends; records around it and a file without record
// locks are read at once, and no lock stays on the records' own ranges.
TEST(RecordFileLocks, ARecordBeingWrittenIsReadOnlyOnceTheWriteEnds)
{
    const QString path = dataFile(QStringLiteral("setting.dat"));
    using Locks = files::RecordFile::RecordLocks;
    files::RecordFile writer;
    files::RecordFile reader;
    files::RecordFile unlocked;
    writer.open(path, 320, files::RecordBuffer(), files::RecordFile::Writes::Durable, Locks::PerRecord);
    reader.open(path, 320, files::RecordBuffer(), files::RecordFile::Writes::Durable, Locks::PerRecord);
    unlocked.open(path, 320);
    files::RecordBuffer record(320);
    record.setText(0, 30, u"FrmMain"_s);
    writer.write(3, record);
    EXPECT_FALSE(reader.isRangeLockedElsewhere(0, 4 * 320)) << "no lock on the records' bytes";
    EXPECT_FALSE(reader.isRangeLockedElsewhere(files::RecordFile::recordLockStart, 100)) << "none stays";
    EXPECT_EQ(reader.read(3).text(0, 7), u"FrmMain"_s);

    // A write of record 3 at work, as another workstation holds it: it ends after 200 ms with
    // the record changed.
    const qint64 lockByte = files::RecordFile::recordLockStart + 3;
    ASSERT_TRUE(writer.tryLockRange(lockByte, 1, files::RecordFile::LockKind::Exclusive));
    EXPECT_EQ(reader.read(2).size(), 320);
    EXPECT_EQ(unlocked.read(3).text(0, 7), u"FrmMain"_s);
    QThread* write = QThread::create([&] {
        QThread::msleep(200);
        files::RecordBuffer changed(320);
        changed.setText(0, 30, u"FrmExam"_s);
        unlocked.write(3, changed);
        writer.unlockRange(lockByte, 1);
    });
    QElapsedTimer waited;
    waited.start();
    write->start();
    EXPECT_EQ(reader.read(3).text(0, 7), u"FrmExam"_s);
    EXPECT_GE(waited.elapsed(), 190);
    write->wait();
    delete write;
}

TEST(RecordFileLocks, AWaitingLockIsHadOnceTheHolderLetsGoAndGivenUpAfterItsTime)
{
    const QString path = dataFile(QStringLiteral("message.dat"));
    files::RecordFile holder;
    files::RecordFile waiter;
    holder.open(path, 384);
    waiter.open(path, 384);
    using Kind = files::RecordFile::LockKind;
    ASSERT_TRUE(holder.lockRange(0, 0, Kind::Exclusive, 0));

    // While the holder keeps the whole file, the waiter gives up after its time ...
    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(waiter.lockRange(0, 0, Kind::Exclusive, 150));
    EXPECT_GE(waited.elapsed(), 150);

    // ... and gets the lock while waiting once the holder lets go (from a timer of this thread
    // it could not; another thread closes the holder's file).
    QThread* release = QThread::create([&holder] {
        QThread::msleep(100);
        holder.close();
    });
    release->start();
    EXPECT_TRUE(waiter.lockRange(0, 0, Kind::Exclusive, 10000));
    release->wait();
    delete release;
}

TEST(RecordFile, AFileRenamedOverTheOpenOneIsSeenAsAReplacement)
{
    const QString path = dataFile(QStringLiteral("message.dat"));
    const QString newer = dataFile(QStringLiteral("message.tmp"));
    files::RecordFile open;
    open.open(path, 4);
    open.write(1, files::RecordBuffer(QByteArray("old.")));
    EXPECT_FALSE(open.isReplacedAtPath());

    {
        files::RecordFile replacement;
        replacement.open(newer, 4);
        replacement.write(1, files::RecordBuffer(QByteArray("new.")));
    }
    files::replaceFile(newer, path);
    EXPECT_TRUE(open.isReplacedAtPath());
    EXPECT_FALSE(QFile::exists(newer));
    EXPECT_EQ(fileBytes(path), QByteArray("new."));
    // The open file still reads what it held; a fresh opening reads the replacement.
    EXPECT_EQ(open.read(1).bytes(), QByteArray("old."));

    open.close();
    open.open(path, 4);
    EXPECT_FALSE(open.isReplacedAtPath());
    QFile::remove(path);
    EXPECT_TRUE(open.isReplacedAtPath()) << "a deleted file is no longer at its path";

    try {
        files::replaceFile(dataFile(QStringLiteral("missing.tmp")), path);
        ADD_FAILURE() << "renaming a missing file succeeded";
    } catch (const files::FileError& error) {
        EXPECT_EQ(error.number(), files::FileError::PathFileAccessError);
    }
}

} // namespace

namespace {

// A step on record 2 of a file whose records are locked one by one.
struct LockedStep {
    const char* name;
    void (*step)(files::RecordFile&);
};

class RecordKeptLocked : public testing::TestWithParam<LockedStep> {
protected:
    void TearDown() override { files::setRecordLockWaitForTest(0); }
};

files::RecordBuffer settingRecord(const QString& form)
{
    files::RecordBuffer record(320);
    record.setText(0, 30, form);
    return record;
}

} // namespace

// Another workstation keeps record 2 locked past the wait: every step on it gives up with the
// error that says so, and the record stays as it was (no write goes on without the lock).
TEST_P(RecordKeptLocked, AStepGivesUpAndLeavesTheRecord)
{
    const QString path = dataFile(QStringLiteral("setting.dat"));
    using Locks = files::RecordFile::RecordLocks;
    files::RecordFile holder;
    files::RecordFile worker;
    holder.open(path, 320, files::RecordBuffer(), files::RecordFile::Writes::Durable, Locks::PerRecord);
    worker.open(path, 320, files::RecordBuffer(), files::RecordFile::Writes::Durable, Locks::PerRecord);
    worker.write(2, settingRecord(u"FrmMain"_s));
    const QByteArray before = fileBytes(path);
    ASSERT_TRUE(holder.tryLockRange(files::RecordFile::recordLockStart + 2, 1, files::RecordFile::LockKind::Exclusive));
    files::setRecordLockWaitForTest(300);
    QElapsedTimer waited;
    waited.start();
    try {
        GetParam().step(worker);
        ADD_FAILURE() << "the step went on without the lock";
    } catch (const files::FileError& error) {
        EXPECT_EQ(error.number(), files::FileError::PermissionDenied);
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(u"kept locked by another workstation"_s)) << error.what();
    }
    EXPECT_GE(waited.elapsed(), 290) << "it waited its time first";
    EXPECT_EQ(fileBytes(path), before);
    // Once the holder lets go, the step goes through.
    holder.unlockRange(files::RecordFile::recordLockStart + 2, 1);
    GetParam().step(worker);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, RecordKeptLocked,
    testing::Values(LockedStep{"Read", [](files::RecordFile& file) { file.read(2); }},
                    LockedStep{"Write", [](files::RecordFile& file) { file.write(2, settingRecord(u"FrmExam"_s)); }},
                    LockedStep{"WriteField",
                               [](files::RecordFile& file) { file.writeField(2, 0, QByteArray("FrmExam")); }},
                    LockedStep{"Modify",
                               [](files::RecordFile& file) {
                                   file.modify(2, [](files::RecordBuffer& record) { record.setInt16(30, 7); });
                               }}),
    [](const testing::TestParamInfo<LockedStep>& info) { return std::string(info.param.name); });

// Runs as one of the two workstations of the test below when the test executable is started
// again by it: once told to go, adds 1 to a count in record 1 of the file it is given, 500
// times, each a read-modify-write of its own.
TEST(RecordFileLocks, IncrementingProcess)
{
    const QString path = qEnvironmentVariable("CORVANE_INCREMENT_FILE");
    if (path.isEmpty())
        GTEST_SKIP() << "runs only as a process of ReadModifyWritesOfTwoProcessesLoseNoUpdate";
    files::RecordFile file;
    file.open(path, 16, files::RecordBuffer(), files::RecordFile::Writes::SeenAtOnce,
              files::RecordFile::RecordLocks::PerRecord);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    const QString go = path + u".go"_s;
    while (!QFile::exists(go))
        QThread::usleep(200);
    for (int i = 0; i < 500; ++i)
        file.modify(1, [](files::RecordBuffer& record) {
            record.setInt16(0, qint16(record.int16(0) + 1));
        });
    std::fputs("done\n", stdout);
    std::fflush(stdout);
}

// Two workstations each add 1 to one record 500 times at the same moment: no update is lost,
// the record ends at 1,000.
TEST(RecordFileLocks, ReadModifyWritesOfTwoProcessesLoseNoUpdate)
{
    const QString path = dataFile(QStringLiteral("count.dat"));
    QProcess processes[2];
    for (QProcess& process : processes) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CORVANE_INCREMENT_FILE"), path);
        environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
        environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=RecordFileLocks.IncrementingProcess")});
        ASSERT_TRUE(process.waitForStarted());
    }
    for (QProcess& process : processes) {
        QByteArray output;
        while (!output.contains("ready\n") && process.waitForReadyRead(10000))
            output += process.readAllStandardOutput();
        ASSERT_TRUE(output.contains("ready\n")) << output.toStdString();
    }
    QFile(path + u".go"_s).open(QIODevice::WriteOnly);
    for (QProcess& process : processes) {
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0);
    }
    files::RecordFile file;
    file.open(path, 16);
    EXPECT_EQ(file.read(1).int16(0), 1000);
}
