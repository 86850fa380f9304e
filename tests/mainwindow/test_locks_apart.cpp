// Two workstations on one Data folder whose byte-range locks do not reach each other (a FUSE
// pass-through mount, or locks kept within one process), in the three timings that a test run
// once at start cannot see: both starting at the same moment; one sitting in its "not closed
// properly" box; one whose window is busy for seconds. This test's process is one workstation,
// a child process of the same test executable, with settings of its own, the other. Both save
// new cards as soon as they run; every card a workstation was told it saved must be stored at
// the end, and at least one of them must be told that the locks do not reach each other.

#include "MainWindowTestSupport.h"
#include "PassThroughMount.h"
#include "core/DatabaseHandles.h"
#include "data/DatabaseOpening.h"
#include "lang/dilmetni.h"
#include "platform/dao/Database.h"
#include "platform/dao/RowReader.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/RecordFile.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "services/SlotWatch.h"
#include "services/WorkstationSlots.h"
#include "support/ChildProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSet>
#include <QThread>
#include <gtest/gtest.h>
#include <cstdio>
#include <optional>

namespace locksapart {

using mainwindowtest::LocksApart;
using mainwindowtest::PassThroughMount;

const QString worker = QStringLiteral("DISABLED_LocksApartWorker.StartsAndSaves");
constexpr int cardsEach = 15;
constexpr int cardStepMs = 100;

enum class Timing { StartingTogether, DuringTheImproperEndBox, WhileTheWindowIsBusy };

struct Case {
    Timing timing;
    LocksApart apart;
};

std::string caseName(const testing::TestParamInfo<Case>& info)
{
    const char* timing = info.param.timing == Timing::StartingTogether          ? "StartingTogether"
                         : info.param.timing == Timing::DuringTheImproperEndBox ? "DuringTheImproperEndBox"
                                                                                : "WhileTheWindowIsBusy";
    return std::string(timing) + "_" + mainwindowtest::locksApartName(info.param.apart);
}

QByteArray boxLine(const QString& text)
{
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.toUtf8();
}

// Whether a box says that another workstation's locks do not reach this one (at start, or
// while running), whatever folder it names.
bool saysLocksApart(const QString& box)
{
    for (const char* key : {"msgkilitlerulasmiyor", "msgkilitlerulasmiyorkayit"}) {
        const QString text = dilmetni(QString::fromLatin1(key));
        if (!text.contains(QStringLiteral("%1")))
            continue;
        const QString after = text.mid(text.indexOf(QStringLiteral("%1")) + 2).section(u'\r', 0, 0);
        if (QString(box).replace(u'\r', u' ').replace(u'\n', u' ').contains(after.left(40)))
            return true;
    }
    return false;
}

// Saves new cards named `prefix` 0, 1, ... one after the other; the names told "saved" under the
// name typed go to `saved`, every box to `boxes`.
void saveCards(FrmMain& main, const QString& prefix, QStringList& saved, QStringList& boxes)
{
    for (int i = 0; i < cardsEach && main.isLoaded(); ++i) {
        const QString name = prefix + QString::number(i);
        main.Yeni();
        main.Txtİsim->setText(name);
        if (main.kayityap() && main.Txtİsim->text() == name)
            saved << name;
        QCoreApplication::processEvents();
        boxes << ui::testing::takeUnansweredFailures();
        QThread::msleep(cardStepMs);
    }
}

// The child's work: "<timing> <apart> <folder> <offset>": the folder it starts on, and where both
// start together, how many milliseconds after the common moment it starts.
QString workOf(Timing timing, LocksApart apart, const QString& folder, int offsetMs = 0)
{
    return QStringLiteral("%1 %2 %3 %4").arg(int(timing)).arg(int(apart)).arg(folder).arg(offsetMs);
}

// The moments the other workstation starts at, from the common moment on, where both start
// together: a start of each a little before the other's, and both at once.
constexpr int startOffsetsMs[] = {-100, -40, 0, 40, 100};

} // namespace locksapart

using namespace locksapart;

// The other workstation: on its folder, with settings of its own (another machine's), its locks
// kept to itself where the test says so; it starts (at the common moment where both start
// together), tells its boxes, saves new cards and tells each one saved.
TEST(DISABLED_LocksApartWorker, StartsAndSaves)
{
    const QStringList work = testsupport::childWork().split(u' ');
    ASSERT_EQ(work.size(), 4);
    const auto timing = Timing(work[0].toInt());
    const auto apart = LocksApart(work[1].toInt());
    testsupport::useParentFolders();
    qputenv("CORVANE_HOME", work[2].toUtf8());
    // Each trial's clinic is new to it too: settings of a folder of their own, which remember
    // no earlier trial's program folder.
    const QString settings = QDir(QDir::tempPath())
                                 .filePath(QStringLiteral("other-settings-") + QFileInfo(work[2]).fileName());
    QDir().mkpath(settings);
    qputenv("CORVANE_CONFIG", settings.toUtf8());
    setSlotWatchFirstRoundForTest(-1);
    if (apart == LocksApart::LocksKeptInProcess)
        files::keepLocksWithinProcess(true);
    if (timing == Timing::StartingTogether)
        testsupport::waitUntil(testsupport::awaitCommonStart() + work[3].toInt());
    FrmMain& main = mainwindowtest::loadMainWindow();
    for (const QString& box : ui::testing::takeUnansweredFailures())
        testsupport::tellParent("box " + boxLine(box));
    if (!main.isLoaded()) {
        testsupport::tellParent("refused");
        testsupport::tellParent("done");
        return;
    }
    testsupport::tellParent("ready");
    QStringList saved;
    QStringList boxes;
    saveCards(main, QStringLiteral("Orada Kişi "), saved, boxes);
    for (const QString& name : saved)
        testsupport::tellParent("saved " + name.toUtf8());
    for (const QString& box : boxes)
        testsupport::tellParent("box " + boxLine(box));
    ui::unload(&main);
    ui::testing::takeUnansweredFailures();
    testsupport::tellParent("done");
}

class LocksApartTimings : public testing::TestWithParam<Case> {};

namespace locksapart {

// One trial: this workstation on the folder `here`, the other on `there` (the same folder, seen
// through the mount or with its locks kept to itself), in the timing of the case.
void oneTrial(const Case& test, const QString& here, const QString& there, int offsetMs)
{
    SCOPED_TRACE(QStringLiteral("started %1 ms after this one").arg(offsetMs).toStdString());
    const QByteArray home = qgetenv("CORVANE_HOME");
    const QByteArray config = qgetenv("CORVANE_CONFIG");
    qputenv("CORVANE_HOME", here.toUtf8());
    // This workstation's settings of the trial: a new clinic, no program folder remembered.
    const QString settings = here + QStringLiteral("-settings");
    QDir().mkpath(settings);
    qputenv("CORVANE_CONFIG", settings.toUtf8());
    QDir().mkpath(QDir(here).filePath(QStringLiteral("Data")));
    const QString work = workOf(test.timing, test.apart, there, offsetMs);
    std::optional<testsupport::ChildProcess> child;
    QStringList savedHere;
    QStringList boxesHere;
    FrmMain* main = nullptr;
    switch (test.timing) {
    case Timing::StartingTogether: {
        child.emplace(worker, work);
        testsupport::waitUntil(testsupport::fixCommonStart(1500));
        main = &mainwindowtest::loadMainWindow();
        break;
    }
    case Timing::DuringTheImproperEndBox:
        // This user's last run ended without shutting down: while the box says so, the other
        // workstation starts and saves.
        mainwindowtest::saveMain(QStringLiteral("NS"), QStringLiteral("1"));
        ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& box) {
            EXPECT_EQ(box.text, dilmetni(QStringLiteral("msghatalicikis")));
            child.emplace(worker, work);
            EXPECT_TRUE(child->waitForLine("done", 120000));
            return ui::vbOK;
        });
        main = &mainwindowtest::loadMainWindow();
        break;
    case Timing::WhileTheWindowIsBusy:
        main = &mainwindowtest::startMainWindow();
        child.emplace(worker, work);
        // The window's thread works on for seconds without turning its event loop, while the
        // other workstation starts and saves.
        QThread::msleep(6000);
        EXPECT_TRUE(child->waitForLine("done", 120000));
        break;
    }
    boxesHere << ui::testing::takeUnansweredFailures();
    if (main->isLoaded())
        saveCards(*main, QStringLiteral("Burada Kişi "), savedHere, boxesHere);
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->waitForLine("done", 120000));
    child->waitForEnd(10000);
    // A window whose start ended is unloaded too, so the next trial loads a new one.
    ui::unload(main);
    closeDatabases();
    closeSlotFile();
    boxesHere << ui::testing::takeUnansweredFailures();
    qputenv("CORVANE_HOME", home);
    qputenv("CORVANE_CONFIG", config);

    QStringList savedThere;
    QStringList boxesThere;
    for (const QByteArray& line : child->lines()) {
        if (line.startsWith("saved "))
            savedThere << QString::fromUtf8(line.mid(6));
        else if (line.startsWith("box "))
            boxesThere << QString::fromUtf8(line.mid(4));
    }
    const QSet<QString> stored = mainwindowtest::storedCards(here);
    int lostHere = 0;
    int lostThere = 0;
    for (const QString& name : savedHere)
        lostHere += !stored.contains(name);
    for (const QString& name : savedThere)
        lostThere += !stored.contains(name);
    const bool toldHere = std::ranges::any_of(boxesHere, saysLocksApart);
    const bool toldThere = std::ranges::any_of(boxesThere, saysLocksApart);
    std::printf("offset %d: here: saved %lld, lost %d, told %d; there: saved %lld, lost %d, told %d\n", offsetMs,
                qint64(savedHere.size()), lostHere, int(toldHere), qint64(savedThere.size()), lostThere,
                int(toldThere));
    EXPECT_EQ(lostHere, 0);
    EXPECT_EQ(lostThere, 0);
    EXPECT_TRUE(toldHere || toldThere) << "here: " << boxesHere.join(u'|').toStdString()
                                       << "\nthere: " << boxesThere.join(u'|').toStdString();
    // Never both saving: while one saves, the other was kept from it.
    EXPECT_TRUE(savedHere.isEmpty() || savedThere.isEmpty())
        << "both saved: " << savedHere.size() << " here, " << savedThere.size() << " there";
}

} // namespace locksapart

TEST_P(LocksApartTimings, NoCardToldSavedIsLostAndOneWorkstationIsTold)
{
    const Case test = GetParam();
    const QString folder = files::programFolder();
    setSlotWatchFirstRoundForTest(-1);
    // The other workstation reaches the folder through the mount, or with its locks kept to
    // itself.
    std::optional<PassThroughMount> mount;
    QString seen = folder;
    if (test.apart == LocksApart::PassThroughMount) {
        mount.emplace(folder);
        if (!mount->mounted())
            GTEST_SKIP() << mount->reason();
        seen = mount->path();
    }
    if (test.timing != Timing::StartingTogether) {
        oneTrial(test, folder, seen, 0);
        return;
    }
    // Where both start together, each a new clinic's folder, the other starting a little before
    // this one, with it, and a little after.
    for (const int offset : startOffsetsMs) {
        const QString clinic = QStringLiteral("clinic%1").arg(offset + 1000);
        oneTrial(test, QDir(folder).filePath(clinic), QDir(seen).filePath(clinic), offset);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, LocksApartTimings,
    testing::Values(Case{Timing::StartingTogether, LocksApart::LocksKeptInProcess},
                    Case{Timing::DuringTheImproperEndBox, LocksApart::LocksKeptInProcess},
                    Case{Timing::WhileTheWindowIsBusy, LocksApart::LocksKeptInProcess},
                    Case{Timing::StartingTogether, LocksApart::PassThroughMount},
                    Case{Timing::DuringTheImproperEndBox, LocksApart::PassThroughMount},
                    Case{Timing::WhileTheWindowIsBusy, LocksApart::PassThroughMount}),
    caseName);
