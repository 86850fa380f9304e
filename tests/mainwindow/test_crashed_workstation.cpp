// A clinic's day on two workstations, each a process of its own with its main window loaded:
// a child process of this test executable opens a patient and is then killed (kill -9) or
// paused (SIGSTOP); the desk, this process, asks for the same patient through its name box as
// the staff do. The slot watch runs its round as shipped at both.

#include "MainWindowTestSupport.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "services/SlotWatch.h"
#include "services/hastayiyukle.h"
#include "support/ChildProcess.h"
#include "support/services/ServicesFixture.h"
#include "support/services/Typing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QSysInfo>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <signal.h>

namespace {

const QString stationWorker = QStringLiteral("DISABLED_CrashedWorkstationWorker.Works");
const QString deskPatient = QStringLiteral("Ayşe Tan");

// Far past the round a freeing takes, so only a patient never freed fails a test.
constexpr int deskFreeingWaitMs = 15000;

void turnEventsFor(int ms)
{
    QElapsedTimer turning;
    turning.start();
    while (turning.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
}

// The text of the last message box the desk was shown.
QString& lastBoxText()
{
    static QString text;
    return text;
}

// The desk types the patient's name over the name box, waits for the list of names found and
// takes the first with Down and Enter. Returns the text of the box that refused her, or an
// empty text when her card was loaded. One answer stays queued for the box, taken only when a
// box comes.
QString deskOpens(FrmMain& main, const QString& name)
{
    lastBoxText().clear();
    if (ui::testing::pendingAnswers() == 0)
        ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
            lastBoxText() = box.text;
            return ui::vbOK;
        });
    QTest::keyClick(main.Txtİsim, Qt::Key_A, Qt::ControlModifier);
    servicestest::typeText(main.Txtİsim, name);
    QElapsedTimer listed;
    listed.start();
    while ((main.Lstdat->isHidden() || main.Lstdat->count() == 0) && listed.elapsed() < 5000)
        turnEventsFor(50);
    QTest::keyClick(main.Txtİsim, Qt::Key_Down);
    QTest::keyClick(main.Txtİsim, Qt::Key_Return);
    if (lastBoxText().isEmpty() && main.TxtEskiİsim->text() != name)
        return QStringLiteral("not loaded: ") + main.Txtİsim->text();
    return lastBoxText();
}

// At the test's end: the answer left queued for a box that did not come is no failure.
void forgetTheUnusedAnswer()
{
    const bool unused = ui::testing::pendingAnswers() == 1;
    QStringList failures = ui::testing::takeUnansweredFailures();
    if (unused)
        failures.removeOne(QStringLiteral("an answer for a message box was queued but no such dialog came"));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QStringLiteral(" | ")).toStdString();
    ui::testing::resetForTest();
}

// The refusal as the desk is shown it while workstation `slot` has the patient open.
QString refusalNaming(int slot)
{
    return deskPatient + dilmetni(QStringLiteral("msgagdaislem")) + QStringLiteral("\r\n") +
           dilmetni(QStringLiteral("msgkisiyitutanistasyon"))
               .arg(dilmetni(QStringLiteral("istasyonadi")).arg(slot).arg(QSysInfo::machineHostName()));
}

// Milliseconds until the desk opens the patient, trying every half second; -1 when it never
// did within deskFreeingWaitMs.
qint64 msUntilTheDeskOpens(FrmMain& main)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < deskFreeingWaitMs) {
        if (deskOpens(main, deskPatient).isEmpty())
            return waited.elapsed();
        turnEventsFor(500);
    }
    return -1;
}

// The desk's workstation, with three patients on file and the round as shipped.
FrmMain& startDesk()
{
    setSlotWatchFirstRoundForTest(-1);
    FrmMain& main = mainwindowtest::startMainWindow();
    servicestest::addPerson(deskPatient);
    servicestest::addPerson(QStringLiteral("Ali Er"));
    servicestest::addPerson(QStringLiteral("Can Ak"));
    return main;
}

} // namespace

// The child workstation: opens the patient named by its work as soon as it is free, tells the
// parent, and goes on running until the parent ends it.
TEST(DISABLED_CrashedWorkstationWorker, Works)
{
    const QString work = testsupport::childWork();
    ASSERT_FALSE(work.isEmpty());
    testsupport::useParentFolders();
    setSlotWatchFirstRoundForTest(-1);
    FrmMain& main = mainwindowtest::loadMainWindow();
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest&) { return ui::vbOK; });
    QElapsedTimer waited;
    waited.start();
    while (main.TxtEskiİsim->text() != work && waited.elapsed() < 2 * deskFreeingWaitMs) {
        hastaadi = work;
        hastayiyukle(main);
        turnEventsFor(250);
    }
    testsupport::tellParent(main.TxtEskiİsim->text() == work ? "open" : "refused");
    for (int i = 0; i < 1200; ++i)
        turnEventsFor(100);
}

class KilledWorkstation : public testing::TestWithParam<bool> {};

// Killed with the patient open, the other workstation no longer keeps her from the desk once
// its slot's lock is free and its count has stood for a round; started again, it takes another
// slot and can open her once more, and the desk's refusal then names that slot.
TEST_P(KilledWorkstation, FreesItsPatientAtTheDesk)
{
    const bool startedAgain = GetParam();
    FrmMain& main = startDesk();
    testsupport::ChildProcess station(stationWorker, deskPatient);
    ASSERT_TRUE(station.waitForLine("open", 60000));
    EXPECT_EQ(deskOpens(main, deskPatient), refusalNaming(2));

    station.kill();
    std::optional<testsupport::ChildProcess> again;
    if (startedAgain)
        again.emplace(stationWorker, QStringLiteral("Ali Er"));
    if (again) {
        ASSERT_TRUE(again->waitForLine("open", 60000));
    }
    const qint64 freedAfter = msUntilTheDeskOpens(main);
    std::printf("the desk opened the patient %lld ms after the kill\n", freedAfter);
    EXPECT_GE(freedAfter, 0) << "the killed workstation's deskPatient is freed";
    EXPECT_EQ(main.TxtEskiİsim->text(), deskPatient);
    if (!again) {
        forgetTheUnusedAnswer();
        return;
    }

    // The one started again holds its own patient, named by its new slot.
    EXPECT_EQ(deskOpens(main, QStringLiteral("Ali Er")), refusalNaming(3).replace(deskPatient, QStringLiteral("Ali Er")));
    // Once the desk has gone on to another patient, a workstation starting now opens her too.
    EXPECT_EQ(deskOpens(main, QStringLiteral("Can Ak")), QString());
    testsupport::ChildProcess third(stationWorker, deskPatient);
    ASSERT_TRUE(third.waitForLine("open", 60000));
    EXPECT_EQ(deskOpens(main, deskPatient), refusalNaming(4));
    forgetTheUnusedAnswer();
}

INSTANTIATE_TEST_SUITE_P(StartedAgainOrNot, KilledWorkstation, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "StartedAgain" : "NotStartedAgain";
                         });

// Paused for several rounds (its computer asleep), the workstation keeps its lock and so its
// patient: the desk is refused at every try, naming it, and still once it runs again.
TEST(PausedWorkstation, KeepsItsPatient)
{
    FrmMain& main = startDesk();
    testsupport::ChildProcess station(stationWorker, deskPatient);
    ASSERT_TRUE(station.waitForLine("open", 60000));

    station.sendSignal(SIGSTOP);
    QElapsedTimer paused;
    paused.start();
    int tries = 0;
    while (paused.elapsed() < 4 * slotStandsStillMs) {
        EXPECT_EQ(deskOpens(main, deskPatient), refusalNaming(2)) << "after " << paused.elapsed() << " ms";
        ++tries;
        turnEventsFor(500);
    }
    station.sendSignal(SIGCONT);
    EXPECT_GE(tries, 10);
    turnEventsFor(slotStandsStillMs);
    EXPECT_EQ(deskOpens(main, deskPatient), refusalNaming(2));
}
