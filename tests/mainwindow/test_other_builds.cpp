// Two workstations of two builds on one data folder, each a process of its own: a child process
// of this test executable, started as another build (its version text, and the form its build
// keeps the data in, given by its work), holds its slot with its main window loaded; this
// process then starts as the desk does and is told of it, or refused.

#include "MainWindowTestSupport.h"
#include "core/BuildVersion.h"
#include "data/DatabaseOpening.h"
#include "lang/dilmetni.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "services/SlotWatch.h"
#include "services/WorkstationSlots.h"
#include "support/ChildProcess.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString buildWorker = QStringLiteral("DISABLED_OtherBuildWorker.Works");
const QString otherBuild = QStringLiteral("3.0+git20270101.080000.0badcafe");

struct StartSeen {
    bool started = false;
    QStringList boxes;
    QList<int> icons;
};

// The desk's start beside the child, each box it shows recorded and answered OK.
StartSeen startTheDesk()
{
    StartSeen seen;
    for (int i = 0; i < 3; ++i)
        ui::testing::answerMessageBox([&seen](const ui::MessageBoxRequest& box) {
            seen.boxes << box.text;
            seen.icons << box.icon();
            return int(ui::vbOK);
        });
    FrmMain& main = mainwindowtest::loadMainWindow();
    seen.started = main.isLoaded();
    ui::testing::resetForTest();
    return seen;
}

QString stationOfChild()
{
    return dilmetni(QStringLiteral("istasyonadi")).arg(1).arg(QSysInfo::machineHostName());
}

} // namespace

// The child workstation: starts as the build its work names ("<version> <data layout>") and
// runs until the parent ends it.
TEST(DISABLED_OtherBuildWorker, Works)
{
    const QStringList work = testsupport::childWork().split(u' ');
    ASSERT_EQ(work.size(), 2);
    testsupport::useParentFolders();
    setBuildVersionForTest(work[0]);
    setDataLayoutForTest(qint16(work[1].toInt()));
    FrmMain& main = mainwindowtest::loadMainWindow();
    testsupport::tellParent(main.isLoaded() ? "running" : "not started");
    for (int i = 0; i < 1200; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(50);
    }
}

class OtherBuilds : public ::testing::Test {};

// Another build keeping the data in the same form: the desk starts and is told where the other
// build runs, with both versions, so the clinic can update it.
TEST_F(OtherBuilds, AnotherBuildOnTheFolderIsNamedWithBothVersionsAndTheStartGoesOn)
{
    testsupport::ChildProcess station(buildWorker, otherBuild + u' ' + QString::number(dataLayout()));
    ASSERT_TRUE(station.waitForLine("running", 60000));
    const StartSeen seen = startTheDesk();
    EXPECT_TRUE(seen.started);
    ASSERT_EQ(seen.boxes.size(), 1) << seen.boxes.join(u'|').toStdString();
    EXPECT_EQ(seen.boxes.first(),
              dilmetni(QStringLiteral("msgbaskasurumcalisiyor")).arg(stationOfChild(), otherBuild, buildVersion()));
    EXPECT_EQ(seen.icons.first(), int(ui::vbExclamation));
    EXPECT_EQ(readSlot(2).build, buildVersion()) << "the desk records its own build in its slot";
    EXPECT_EQ(readSlot(2).dataLayout, dataLayout());
}

// A build keeping the data in another form: the start is refused, naming both, and the desk
// leaves its slot free; the same build beside it is no matter for a box at all.
TEST_F(OtherBuilds, ABuildOfAnotherDataLayoutRefusesTheStartAndTheSameBuildSaysNothing)
{
    {
        testsupport::ChildProcess station(buildWorker, otherBuild + u' ' + QString::number(dataLayout() + 1));
        ASSERT_TRUE(station.waitForLine("running", 60000));
        const StartSeen seen = startTheDesk();
        EXPECT_FALSE(seen.started);
        ASSERT_EQ(seen.boxes.size(), 1) << seen.boxes.join(u'|').toStdString();
        EXPECT_EQ(seen.boxes.first(),
                  dilmetni(QStringLiteral("msgbaskaveriduzeni")).arg(stationOfChild(), otherBuild, buildVersion()));
        EXPECT_EQ(seen.icons.first(), int(ui::vbCritical));
        EXPECT_EQ(readSlot(2).kullanimda, 0) << "the refused start frees its slot";
        ui::testing::discardAllWindows();
        closeDatabases();
    }
    testsupport::ChildProcess same(buildWorker, buildVersion() + u' ' + QString::number(dataLayout()));
    ASSERT_TRUE(same.waitForLine("running", 60000));
    const StartSeen seen = startTheDesk();
    EXPECT_TRUE(seen.started);
    EXPECT_TRUE(seen.boxes.isEmpty()) << seen.boxes.join(u'|').toStdString();
}
