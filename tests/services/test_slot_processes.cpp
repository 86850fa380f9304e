// Two workstations on one Data folder, each a process of its own: a second process, this
// test executable started again with CORVANE_SLOT_HOLDER set, takes a slot and writes a
// person's name into it, then waits until it is killed. Killing it stands for a workstation
// that ends without closing; stopping it (SIGSTOP) for one paused, its computer asleep.

#include "core/ProgramVariables.h"
#include "platform/files/RecordFile.h"
#include "services/SlotWatch.h"
#include "services/WorkstationSlots.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSysInfo>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

namespace {

const char* const holderVariable = "CORVANE_SLOT_HOLDER";
constexpr const char* slotCount = "3";

// The second workstation: runs before the test main when the variable names a person, and
// never returns.
const bool holderRan = [] {
    const char* name = std::getenv(holderVariable);
    if (!name)
        return false;
    istasyonsayisi = QString::fromLatin1(slotCount);
    const int alone = agdosyasiniac();
    const int slot = takeSlot();
    writeLoadedPersonToSlot(QString::fromUtf8(name));
    std::printf("%d %d\n", alone, slot);
    std::fflush(stdout);
    char byte;
    while (::read(STDIN_FILENO, &byte, 1) > 0) {
    }
    std::_Exit(0);
}();

struct Holder {
    int alone = -1;
    int slot = -1;
};

// Starts a second workstation holding `name`; returns what it reported.
Holder startHolder(QProcess& process, const QString& name)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(holderVariable), name);
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), {});
    Holder holder;
    if (!process.waitForStarted() || !process.waitForReadyRead(10000))
        return holder;
    const QList<QByteArray> reported = process.readLine().trimmed().split(' ');
    if (reported.size() == 2) {
        holder.alone = reported[0].toInt();
        holder.slot = reported[1].toInt();
    }
    return holder;
}

void kill(QProcess& process)
{
    process.kill();
    process.waitForFinished();
}

TEST(TwoWorkstations, ALiveWorkstationIsSeenAndItsSlotKeptTheSlotOfAnEndedOneIsFreed)
{
    ASSERT_FALSE(holderRan);
    istasyonsayisi = QString::fromLatin1(slotCount);
    ASSERT_EQ(agdosyasiniac(), 0);
    ASSERT_EQ(takeSlot(), 1);
    writeLoadedPersonToSlot(QStringLiteral("Mehmet Öz"));

    QProcess second;
    const Holder holder = startHolder(second, QStringLiteral("ayşe ışık"));
    ASSERT_EQ(holder.slot, 2);
    EXPECT_EQ(holder.alone, 1) << "the second workstation sees the first";

    // Both see each other; the second's person is busy here under any letter case.
    EXPECT_EQ(agdosyasiniac(), 1);
    EXPECT_TRUE(isPersonBusyElsewhere(QStringLiteral("AYŞE IŞIK")));
    EXPECT_FALSE(isPersonBusyElsewhere(QStringLiteral("Mehmet Öz")));
    // Not alone: the live workstation's slot stays as it is.
    EXPECT_EQ(readSlot(2).kullanimda, 1);

    kill(second);

    // The second ended without closing: its slot still names its person until the alone
    // test finds no other workstation and frees it.
    EXPECT_TRUE(isPersonBusyElsewhere(QStringLiteral("Ayşe Işık")));
    EXPECT_EQ(agdosyasiniac(), 0);
    EXPECT_FALSE(isPersonBusyElsewhere(QStringLiteral("Ayşe Işık")));
    EXPECT_EQ(readSlot(2).kullanimda, 0);
    EXPECT_EQ(readSlot(1).kullanimda, 1);
    EXPECT_EQ(agkaydi.hastaismi.trimmed(), QStringLiteral("Mehmet Öz"));

    // A workstation starting now takes the freed slot again.
    QProcess third;
    const Holder next = startHolder(third, QStringLiteral("Ali"));
    EXPECT_EQ(next.slot, 2);
    EXPECT_EQ(next.alone, 1);
    kill(third);
}

TEST(TwoWorkstations, AWorkstationStartingBesideALiveOneLeavesTheSlotOfAnEndedOneInUse)
{
    istasyonsayisi = QString::fromLatin1(slotCount);
    ASSERT_EQ(agdosyasiniac(), 0);
    ASSERT_EQ(takeSlot(), 1);

    // A workstation takes slot 2 and ends without closing.
    QProcess ended;
    ASSERT_EQ(startHolder(ended, QStringLiteral("Ali")).slot, 2);
    kill(ended);

    // Another starts while this one runs: it is not alone, frees nothing and takes slot 3;
    // the ended workstation's person stays busy.
    QProcess starting;
    const Holder other = startHolder(starting, QStringLiteral("Veli"));
    EXPECT_EQ(other.alone, 1);
    EXPECT_EQ(other.slot, 3);
    EXPECT_TRUE(isPersonBusyElsewhere(QStringLiteral("Ali")));
    kill(starting);

    // Alone at last, this workstation frees both.
    EXPECT_EQ(agdosyasiniac(), 0);
    EXPECT_FALSE(isPersonBusyElsewhere(QStringLiteral("Ali")));
    EXPECT_FALSE(isPersonBusyElsewhere(QStringLiteral("Veli")));
    EXPECT_EQ(takeSlot(), 1);
}

// The longest a test waits for a person to be freed: far past the round it takes, so only a
// person never freed fails it.
constexpr int freeingWaitMs = 15000;

// Milliseconds until `name` is no longer busy here, or -1 when it still is after freeingWaitMs.
qint64 msUntilFreed(const QString& name)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < freeingWaitMs) {
        if (!isPersonBusyElsewhere(name))
            return waited.elapsed();
        QThread::msleep(100);
    }
    return -1;
}

// Whether `name` stays held by slot `slot` at every look for `ms`.
bool heldThroughout(const QString& name, int slot, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms) {
        const std::optional<SlotHolder> holder = personHolderElsewhere(name);
        if (!holder || holder->slot != slot)
            return false;
        QThread::msleep(250);
    }
    return true;
}

// A clinic's day: the desk runs as this workstation, with the watch's round as shipped.
class CrashedWorkstation : public testing::Test {
protected:
    void SetUp() override
    {
        setSlotWatchFirstRoundForTest(-1);
        istasyonsayisi = QString::fromLatin1(slotCount);
        ASSERT_EQ(agdosyasiniac(), 0);
        ASSERT_EQ(takeSlot(), 1);
    }
};

// A workstation killed with its person open: the system frees its slot's lock, its count stands
// still, and within a round the person is free here; its slot is left as it was. Whether it
// is started again (it takes the next slot) or not makes no difference.
class KilledWorkstation : public CrashedWorkstation, public testing::WithParamInterface<bool> {};

TEST_P(KilledWorkstation, ItsPersonIsFreedWithinARound)
{
    const bool startedAgain = GetParam();
    {
        const QString person = QStringLiteral("Ayşe Işık");
        QProcess killed;
        const Holder holder = startHolder(killed, person);
        ASSERT_GE(holder.slot, 2);
        // The refusal can name the workstation: its slot and its computer.
        const std::optional<SlotHolder> before = personHolderElsewhere(person.toUpper());
        ASSERT_TRUE(before.has_value());
        EXPECT_EQ(before->slot, holder.slot);
        EXPECT_EQ(before->station, QSysInfo::machineHostName().left(40));
        // Held while it runs, however long.
        EXPECT_TRUE(heldThroughout(person, holder.slot, 2 * slotStandsStillMs));

        kill(killed);
        QProcess again;
        if (startedAgain) {
            EXPECT_GT(startHolder(again, QStringLiteral("Ali")).slot, holder.slot) << "the killed one's slot stays taken";
        }

        const qint64 freedAfter = msUntilFreed(person);
        std::printf("%s freed %lld ms after the kill\n", qPrintable(person), freedAfter);
        EXPECT_GE(freedAfter, 0) << "the person is freed";
        // Nothing is written into the ended workstation's slot: only the alone test frees it.
        EXPECT_EQ(readSlot(holder.slot).kullanimda, 1);
        EXPECT_EQ(agkaydi.hastaismi.trimmed(), person);
        // It no longer counts among the workstations that run.
        for (const SlotHolder& running : otherRunningWorkstations())
            EXPECT_NE(running.slot, holder.slot);
        if (startedAgain) {
            ASSERT_EQ(otherRunningWorkstations().size(), size_t(1));
            EXPECT_TRUE(isPersonBusyElsewhere(QStringLiteral("Ali"))) << "the one started again holds its own";
            kill(again);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(StartedAgainOrNot, KilledWorkstation, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "StartedAgain" : "NotStartedAgain";
                         });

// A workstation paused (SIGSTOP) for several rounds keeps its lock, and so its person, though
// its count stands still; once it runs again it still holds it, until it is killed.
TEST_F(CrashedWorkstation, APausedWorkstationKeepsItsPerson)
{
    QProcess paused;
    const Holder holder = startHolder(paused, QStringLiteral("Ayşe Işık"));
    ASSERT_EQ(holder.slot, 2);
    ASSERT_TRUE(isPersonBusyElsewhere(QStringLiteral("Ayşe Işık")));

    ASSERT_EQ(::kill(pid_t(paused.processId()), SIGSTOP), 0);
    const bool heldWhilePaused = heldThroughout(QStringLiteral("Ayşe Işık"), 2, 4 * slotStandsStillMs);
    ::kill(pid_t(paused.processId()), SIGCONT);
    EXPECT_TRUE(heldWhilePaused);
    EXPECT_EQ(otherRunningWorkstations().size(), size_t(1));
    EXPECT_TRUE(heldThroughout(QStringLiteral("Ayşe Işık"), 2, slotStandsStillMs));

    kill(paused);
    EXPECT_GE(msUntilFreed(QStringLiteral("Ayşe Işık")), 0);
}

// On a folder whose locks do not reach this workstation every slot's lock reads free: the
// watch finds the other one beyond the locks, and nothing is freed, not even once it ends.
TEST(CrashedWorkstationBeyondTheLocks, NothingIsFreed)
{
    setSlotWatchFirstRoundForTest(-1);
    istasyonsayisi = QString::fromLatin1(slotCount);
    QProcess other;
    ASSERT_EQ(startHolder(other, QStringLiteral("Ayşe Işık")).slot, 1);
    // This workstation started at the same moment, through locks that do not reach the other:
    // both made their alone test before either took a slot, so it takes the next one.
    files::keepLocksWithinProcess(true);
    const int own = takeSlot();
    files::keepLocksWithinProcess(false);
    ASSERT_EQ(own, 2);

    QElapsedTimer waited;
    waited.start();
    while (slotBeyondLocksSeen() == 0 && waited.elapsed() < freeingWaitMs)
        QThread::msleep(100);
    ASSERT_EQ(slotBeyondLocksSeen(), 1);

    ::kill(pid_t(other.processId()), SIGSTOP);
    EXPECT_TRUE(heldThroughout(QStringLiteral("Ayşe Işık"), 1, 2 * slotStandsStillMs)) << "paused";
    ::kill(pid_t(other.processId()), SIGCONT);
    kill(other);
    EXPECT_TRUE(heldThroughout(QStringLiteral("Ayşe Işık"), 1, 2 * slotStandsStillMs)) << "ended";
}

} // namespace
