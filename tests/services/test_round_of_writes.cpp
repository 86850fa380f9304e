// Every writer of the shared folder meets the slot watch's round as a database commit does: a
// write begun in the first round after the start, or in the fresh round after this workstation
// was stopped, waits for it before it writes, and is then made; a commit begun before and landing
// inside such a round is refused, in words that name the round it met (the start's, or the one
// after a stop). The watch runs as shipped, its three-second round; a stop is made on the watch's
// clock (advanceSlotWatchClockForTest), as SIGSTOP moves it while the watch does not turn.

#include "core/ProgramVariables.h"
#include "data/MessageFiles.h"
#include "data/SettingFile.h"
#include "lang/dilmetni.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/Transaction.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TemporaryFiles.h"
#include "services/SlotWatch.h"
#include "services/WorkstationSlots.h"
#include "support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <time.h>

namespace roundofwrites {

using namespace Qt::StringLiterals;

QString gatePath(const QString& name)
{
    return files::programPath({u"Data"_s, name});
}

qint64 bootMs()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// A stop of this workstation longer than the watch's pause limit, as a laptop's lid makes it.
constexpr qint64 stopMs = 4000;

qint64 rowsIn(dao::Database& base)
{
    dao::RowReader rows(base, u"SELECT COUNT(*) FROM Kayit"_s);
    return rows.next() ? rows.integer(0) : -1;
}

struct Writer {
    const char* name;
    std::function<void()> write;
    // Whether what was written is stored.
    std::function<bool()> stored;
};

class RoundOfWrites : public ::testing::Test {
protected:
    void SetUp() override
    {
        istasyonsayisi = u"3"_s;
        // The round itself is tested: on the system's clock.
        setSlotWatchFirstRoundForTest(-1);
        openSettingFile();
        base_ = dao::CreateDatabase(gatePath(u"Gate.mdb"_s), dao::CollatingOrder::General);
        base_.Execute(u"CREATE TABLE Kayit (Ad TEXT)"_s);
    }
    void TearDown() override
    {
        base_.Close();
        closeSettingFile();
    }
    dao::Database base_;
};

// Each writer, begun at the start and again after a stop, returns only once the round has run
// and has written what it was given.
TEST_F(RoundOfWrites, EveryWriterOfTheFolderWaitsForTheRoundAtTheStartAndAfterAStop)
{
    const QString document = files::programPath({u"Documents"_s, u"rapor.rtf"_s});
    QDir().mkpath(QFileInfo(document).absolutePath());
    const Writer writers[] = {
        {"DatabaseCommit", [&] { base_.Execute(u"INSERT INTO Kayit (Ad) VALUES (?)"_s, {u"yeni"_s}); },
         [&] { return rowsIn(base_) >= 1; }},
        {"Message", [] { appendMessage(newMessage(u"A"_s, u"B"_s, u"Konu"_s, u"Metin"_s)); },
         [] { return countMessages() >= 1; }},
        {"AddressList", [] { addToAddressList(u"Ayşe"_s); },
         [] { return readAddressList().contains(u"Ayşe"_s); }},
        {"SettingRecord",
         [] {
             ayartamponu = {};
             ayartamponu.formadi = u"FrmMain"_s;
             writeSettingRecord(1);
         },
         [] {
             QFile file(gatePath(u"setting.dat"_s));
             return file.open(QIODevice::ReadOnly) && file.readAll().contains("FrmMain");
         }},
        {"WholeFile", [&] { ASSERT_TRUE(files::writeWholeFile(document, "yeni")); },
         [&] {
             QFile file(document);
             return file.open(QIODevice::ReadOnly) && file.readAll() == "yeni";
         }},
    };
    ASSERT_EQ(takeSlot(), 1);
    bool afterAStop = false;
    for (const Writer& writer : writers) {
        SCOPED_TRACE(std::string(writer.name) + (afterAStop ? " after a stop" : " at the start"));
        ASSERT_FALSE(slotWatchRoundRun());
        const qint64 left = slotWatchRoundLeftMs();
        ASSERT_GT(left, 1000) << "the round was nearly over before the write";
        const qint64 began = bootMs();
        writer.write();
        const qint64 waited = bootMs() - began;
        EXPECT_TRUE(slotWatchRoundRun());
        EXPECT_GE(waited, left - 50) << "written before the round had run";
        EXPECT_TRUE(writer.stored());
        // The next writer meets the fresh round after a stop.
        advanceSlotWatchClockForTest(stopMs);
        afterAStop = true;
    }
}

// A commit inside its write lock cannot wait: one begun before the round and landing in it is
// refused, nothing of it stored, and the words say which round it met.
TEST_F(RoundOfWrites, ACommitLandingInTheRoundIsRefusedInWordsNamingThatRound)
{
    // Begun before the watch runs (at the start), committed in its first round.
    auto refusalOfCommit = [this](const std::function<void()>& between) {
        dao::Transaction transaction(base_);
        base_.Execute(u"INSERT INTO Kayit (Ad) VALUES (?)"_s, {u"yarim"_s});
        between();
        try {
            transaction.Commit();
        } catch (const dao::DaoError& error) {
            EXPECT_EQ(error.number(), 0);
            return error.message();
        }
        return QString();
    };
    EXPECT_EQ(refusalOfCommit([] { ASSERT_EQ(takeSlot(), 1); }), dilmetni(u"msgilkturbitmedi"_s));
    EXPECT_EQ(rowsIn(base_), 0);
    // The round run, a commit begun before a stop and landing after it, before a fresh round.
    ASSERT_EQ(awaitFirstSlotWatch(), 0);
    EXPECT_EQ(refusalOfCommit([] { advanceSlotWatchClockForTest(stopMs); }),
              dilmetni(u"msgistasyondurakladi"_s));
    EXPECT_EQ(rowsIn(base_), 0);
    // A stop shorter than the limit is no stop: the commit is made.
    ASSERT_EQ(awaitFirstSlotWatch(), 0);
    EXPECT_EQ(refusalOfCommit([] { advanceSlotWatchClockForTest(1000); }), QString());
    EXPECT_EQ(rowsIn(base_), 1);
    EXPECT_NE(dilmetni(u"msgilkturbitmedi"_s), dilmetni(u"msgistasyondurakladi"_s));
}

// The other process: its watch's round run, it begins a transaction and writes a row, tells so,
// and commits at once when it finds it has been stopped (the boot clock jumped), telling the
// commit's outcome.
TEST(DISABLED_RoundOfWritesWorker, CommitsAfterAStop)
{
    ASSERT_FALSE(testsupport::childWork().isEmpty());
    testsupport::useParentFolders();
    setSlotWatchFirstRoundForTest(-1);
    istasyonsayisi = u"3"_s;
    ASSERT_EQ(takeSlot(), 1);
    ASSERT_EQ(awaitFirstSlotWatch(), 0);
    dao::Database base = dao::OpenDatabase(gatePath(u"Gate.mdb"_s));
    {
        dao::Transaction transaction(base);
        base.Execute(u"INSERT INTO Kayit (Ad) VALUES (?)"_s, {u"durdurulan"_s});
        // The clock is read before the parent is told, so that a stop arriving at once, before this
        // thread runs again, is still seen as a jump of the clock.
        const qint64 begun = bootMs();
        testsupport::tellParent("begun");
        bool stopped = false;
        for (qint64 before = begun; !stopped && before - begun < 30000; before = bootMs()) {
            QThread::msleep(5);
            stopped = bootMs() - before > stopMs - 500;
        }
        testsupport::tellParent(stopped ? "stopped" : "never stopped");
        try {
            transaction.Commit();
            testsupport::tellParent("committed");
        } catch (const dao::DaoError& error) {
            testsupport::tellParent("refused " + error.message().toUtf8());
        }
    }
    base.Close();
    closeSlotFile();
    testsupport::tellParent("done");
}

// A commit begun before a SIGSTOP and landing after the SIGCONT, before a fresh round, is
// refused in the words of a stop, and nothing of it is stored.
TEST_F(RoundOfWrites, ACommitBegunBeforeASigstopAndLandingAfterItIsRefused)
{
    base_.Close();
    testsupport::ChildProcess child(u"DISABLED_RoundOfWritesWorker.CommitsAfterAStop"_s, u"commit"_s);
    ASSERT_TRUE(child.waitForLine("begun", 60000));
    child.sendSignal(SIGSTOP);
    QThread::msleep(ulong(stopMs));
    child.sendSignal(SIGCONT);
    ASSERT_TRUE(child.waitForLine("done", 60000)) << QByteArray(child.lines().join('\n')).toStdString();
    EXPECT_TRUE(child.lines().contains("refused " + dilmetni(u"msgistasyondurakladi"_s).toUtf8()))
        << QByteArray(child.lines().join('\n')).toStdString();
    base_ = dao::OpenDatabase(gatePath(u"Gate.mdb"_s));
    EXPECT_EQ(rowsIn(base_), 0);
}

} // namespace roundofwrites
