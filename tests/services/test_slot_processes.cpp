// Two workstations on one Data folder, each a process of its own: a second process, this
// test executable started again with CORVANE_SLOT_HOLDER set, takes a slot and writes a
// person's name into it, then waits until it is killed. Killing it stands for a workstation
// that ends without closing.

#include "core/ProgramVariables.h"
#include "services/WorkstationSlots.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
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

} // namespace
