// Two clerks at two workstations book the same time of the same day: this test's process and a
// child process of the same test executable, each with its own appointment book open, each
// typing a name and pressing OK within moments of the other, for many rounds. The book of the
// later one refreshes its list once a second, so in some rounds it has already shown the other
// booking before its OK: that booking came after the clerk began the entry, and the time is
// refused all the same. Each time keeps one appointment.

#include "appointments/frmappoint.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "services/WorkstationSlots.h"
#include "support/ChildProcess.h"
#include "support/services/ServicesFixture.h"

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString worker = u"DISABLED_AppointmentWorkstationWorker.Books"_s;
const QDate firstDay(2026, 6, 1);
// Each round: the books open at its start, and the clerks press OK about a second later, around
// the books' first list refresh, one of them before it and one after (or both at once).
constexpr int roundMs = 1700;
struct Round {
    int parentOkMs; // from the round's start
    int childOkMs;
};
constexpr Round rounds[] = {
    {900, 1100},  {1100, 900}, {950, 1180}, {1180, 950}, {1000, 1000}, {1000, 1003},
    {1003, 1000}, {850, 1250}, {1250, 850}, {980, 1130}, {1130, 980},  {700, 1400},
};
constexpr int roundCount = int(std::size(rounds));

// Lets the window's events run (its clock and list refresh among them) until the moment.
void runEventsUntil(qint64 msSinceEpoch)
{
    while (QDateTime::currentMSecsSinceEpoch() < msSinceEpoch) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

// One clerk's round: opens the book on the round's day, types the person's name into the
// entry at the proposed time and presses OK at the moment given. Whether the book took it
// (it closes after a save and stays open after a refusal).
bool bookRound(int round, const QString& clerk, qint64 start, int okMs)
{
    frmappoint& book = ui::Windows::get<frmappoint>();
    book.chooseDay(firstDay.addDays(round));
    book.show();
    QApplication::processEvents();
    book.txtisim->setFocus();
    QTest::keyClicks(book.txtisim, u"%1 %2"_s.arg(clerk).arg(round));
    runEventsUntil(start + okMs);
    QTest::mouseClick(book.buttamam, Qt::LeftButton);
    const bool saved = !ui::Windows::isLoaded<frmappoint>();
    if (!saved)
        ui::unload(&book);
    return saved;
}

// Both clerks' rounds from the common start: the saves that were taken.
int bookAllRounds(const QString& clerk, qint64 start, bool parent)
{
    int saved = 0;
    for (int round = 0; round < roundCount; ++round) {
        const qint64 roundStart = start + qint64(round) * roundMs;
        runEventsUntil(roundStart);
        saved +=
            bookRound(round, clerk, roundStart, parent ? rounds[round].parentOkMs : rounds[round].childOkMs);
    }
    return saved;
}

void becomeWorkstation()
{
    istasyonsayisi = u"3"_s;
    servicestest::openDatabases();
    ASSERT_GT(takeSlot(), 0);
}

} // namespace

// The child workstation: the same rounds on the parent's folders.
TEST(DISABLED_AppointmentWorkstationWorker, Books)
{
    ASSERT_FALSE(testsupport::childWork().isEmpty());
    testsupport::useParentFolders();
    becomeWorkstation();
    testsupport::tellParent("ready");
    const qint64 start = testsupport::awaitCommonStart();
    const int saved = bookAllRounds(u"Child"_s, start, false);
    const QStringList refusals = ui::testing::takeUnansweredFailures();
    testsupport::tellParent("saved " + QByteArray::number(saved) + " refused " +
                            QByteArray::number(refusals.size()));
    for (const QString& refusal : refusals)
        if (!refusal.contains(dilmetni(u"randevusaatidolu"_s)))
            testsupport::tellParent("other box: " + refusal.toUtf8());
    freeSlot();
    testsupport::tellParent("done");
}

TEST(AppointmentWorkstations, TwoClerksBookingOneTimeAtOnceKeepOneAppointmentOfIt)
{
    becomeWorkstation();
    testsupport::ChildProcess child(worker, u"book"_s);
    ASSERT_TRUE(child.waitForLine("ready", 60000));
    const qint64 start = testsupport::fixCommonStart(500);
    const int savedHere = bookAllRounds(u"Parent"_s, start, true);
    ASSERT_TRUE(child.waitForEnd(60000));
    const QStringList refusals = ui::testing::takeUnansweredFailures();
    freeSlot();

    int doubled = 0;
    int kept = 0;
    for (int round = 0; round < roundCount; ++round) {
        const qint64 booked =
            dbPersonal
                .OpenRecordset(u"SELECT count(*) FROM \"Appointment\" WHERE \"Date\" = ? AND \"Time\" = ?"_s,
                               {dao::Value(firstDay.addDays(round).startOfDay()), dao::Value(u"12:00:00"_s)})
                .Fields(0)
                .toLongLong();
        doubled += booked > 1;
        kept += booked == 1;
    }
    QByteArray there = "?";
    for (const QByteArray& line : child.lines()) {
        if (line.startsWith("saved "))
            there = line;
        EXPECT_FALSE(line.startsWith("other box")) << line.toStdString();
    }
    std::printf("rounds: %d, saved here: %d, there: %s; one appointment: %d, two: %d\n", roundCount,
                savedHere, there.constData(), kept, doubled);
    EXPECT_EQ(doubled, 0);
    EXPECT_EQ(kept, roundCount);
    // Every refusal here said why.
    for (const QString& refusal : refusals)
        EXPECT_TRUE(refusal.contains(dilmetni(u"randevusaatidolu"_s))) << refusal.toStdString();
}
