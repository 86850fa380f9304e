// The first start of a clinic: two workstations started together on an empty folder. This test's
// process is one, a child process of the same test executable (settings of its own) the other.
// Both must start without a word of refusal and save; the one that waits for the other's making
// of the data files shows the wait as busy.

#include "MainWindowTestSupport.h"
#include "core/DatabaseHandles.h"
#include "data/DatabaseOpening.h"
#include "lang/dilmetni.h"
#include "platform/dao/Database.h"
#include "platform/dao/RowReader.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/DialogAnswers.h"
#include "services/DataFolderClaim.h"
#include "services/WorkstationSlots.h"
#include "support/ChildProcess.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProgressDialog>
#include <QSet>
#include <QTimer>
#include <gtest/gtest.h>
#include <cstdio>

namespace firststart {

const QString starter = QStringLiteral("DISABLED_FirstStartWorker.StartsAndSaves");

QByteArray asOneLine(const QString& text)
{
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.toUtf8();
}

// Saves one new card named `name`; true when told it was saved under that name.
bool saveCard(FrmMain& main, const QString& name)
{
    main.Yeni();
    main.Txtİsim->setText(name);
    return main.kayityap() && main.Txtİsim->text() == name;
}

} // namespace firststart

using namespace firststart;

// The other workstation: on the folder it is given, with settings of its own, it starts (at the
// common moment when told "together"), tells a notice of a wait with its bar's range, its boxes,
// and saves one card.
TEST(DISABLED_FirstStartWorker, StartsAndSaves)
{
    const QStringList work = testsupport::childWork().split(u'|');
    ASSERT_EQ(work.size(), 2);
    testsupport::useParentFolders();
    qputenv("CORVANE_HOME", work[1].toUtf8());
    // Each trial's clinic is new to it: settings that remember no earlier trial's folder.
    const QString settings = work[1] + QStringLiteral("-other-settings");
    QDir().mkpath(settings);
    qputenv("CORVANE_CONFIG", settings.toUtf8());
    bool toldWait = false;
    QTimer watch;
    watch.callOnTimeout([&toldWait] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* notice = qobject_cast<QProgressDialog*>(widget);
            if (!toldWait && notice && notice->isVisible()) {
                toldWait = true;
                testsupport::tellParent("waiting " + QByteArray::number(notice->minimum()) + " " +
                                        QByteArray::number(notice->maximum()) + " " + asOneLine(notice->labelText()));
            }
        }
    });
    watch.start(20);
    if (work[0] == QLatin1String("together"))
        testsupport::waitUntil(testsupport::awaitCommonStart());
    FrmMain& main = mainwindowtest::loadMainWindow();
    watch.stop();
    for (const QString& box : ui::testing::takeUnansweredFailures())
        testsupport::tellParent("box " + asOneLine(box));
    if (!main.isLoaded()) {
        testsupport::tellParent("refused");
        testsupport::tellParent("done");
        return;
    }
    if (saveCard(main, QStringLiteral("Orada Kişi")))
        testsupport::tellParent("saved");
    ui::unload(&main);
    for (const QString& box : ui::testing::takeUnansweredFailures())
        testsupport::tellParent("box " + asOneLine(box));
    testsupport::tellParent("done");
}

// Trial after trial on a new empty folder, both workstations start at one moment: both run,
// neither is shown a box, and the card each saves is stored.
TEST(FirstStart, TwoWorkstationsStartingTogetherOnAnEmptyFolderBothRunAndSave)
{
    constexpr int trials = 12;
    const QString home = files::programFolder();
    const QByteArray config = qgetenv("CORVANE_CONFIG");
    int failed = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const QString folder = QDir(home).filePath(QStringLiteral("clinic-%1").arg(trial));
        QDir().mkpath(folder);
        qputenv("CORVANE_HOME", folder.toUtf8());
        const QString settings = folder + QStringLiteral("-settings");
        QDir().mkpath(settings);
        qputenv("CORVANE_CONFIG", settings.toUtf8());
        testsupport::ChildProcess other(starter, QStringLiteral("together|") + folder);
        testsupport::waitUntil(testsupport::fixCommonStart(1200));
        FrmMain& main = mainwindowtest::loadMainWindow();
        QStringList boxes = ui::testing::takeUnansweredFailures();
        const bool loaded = main.isLoaded();
        const bool saved = loaded && saveCard(main, QStringLiteral("Burada Kişi"));
        if (loaded)
            ui::unload(&main);
        closeDatabases();
        closeSlotFile();
        boxes << ui::testing::takeUnansweredFailures();
        EXPECT_TRUE(other.waitForLine("done", 120000));
        other.waitForEnd(10000);
        const QList<QByteArray> lines = other.lines();
        QStringList boxesThere;
        for (const QByteArray& line : lines)
            if (line.startsWith("box ") || line == "refused")
                boxesThere << QString::fromUtf8(line);
        const QSet<QString> stored = mainwindowtest::storedCards(folder);
        const bool ok = loaded && saved && lines.contains("saved") && boxes.isEmpty() && boxesThere.isEmpty() &&
                        stored.contains(QStringLiteral("Burada Kişi")) && stored.contains(QStringLiteral("Orada Kişi"));
        if (!ok) {
            ++failed;
            ADD_FAILURE() << "trial " << trial << ": here " << (loaded ? "ran" : "refused") << ", "
                          << boxes.join(u'|').toStdString() << "; there " << boxesThere.join(u'|').toStdString();
        }
    }
    qputenv("CORVANE_HOME", home.toUtf8());
    qputenv("CORVANE_CONFIG", config);
    std::printf("trials: %d, failed: %d\n", trials, failed);
    EXPECT_EQ(failed, 0);
}

// While another workstation makes the data files (it holds the claim for that work), a
// workstation that starts on the folder says so, shows its wait as busy (a bar without a range,
// not a share of the longest wait) and, once they are made, starts and saves.
TEST(FirstStart, AWorkstationWaitsForTheMakingOfTheDataFilesAndShowsItBusy)
{
    const QString folder = files::programFolder();
    auto making = std::make_unique<DataFolderClaim>(DataFolderWork::Making);
    ASSERT_TRUE(making->held());
    testsupport::ChildProcess other(starter, QStringLiteral("alone|") + folder);
    QByteArray waiting;
    for (int i = 0; i < 600 && waiting.isEmpty(); ++i) {
        for (const QByteArray& line : other.lines())
            if (line.startsWith("waiting "))
                waiting = line;
        if (waiting.isEmpty() && other.waitForLine("done", 100))
            break;
    }
    EXPECT_TRUE(waiting.startsWith("waiting 0 0 ")) << waiting.constData();
    EXPECT_TRUE(QString::fromUtf8(waiting).contains(QString::fromUtf8(asOneLine(dilmetni(QStringLiteral("msgverilerhazirlaniyor"))))))
        << waiting.constData();
    // The other workstation ends its work without having made anything: the waiting one makes
    // the files itself.
    making.reset();
    EXPECT_TRUE(other.waitForLine("done", 120000));
    const QList<QByteArray> lines = other.lines();
    EXPECT_TRUE(lines.contains("saved")) << QString::fromUtf8(lines.join('|')).toStdString();
    EXPECT_FALSE(std::ranges::any_of(lines, [](const QByteArray& line) { return line.startsWith("box "); }))
        << QString::fromUtf8(lines.join('|')).toStdString();
    closeSlotFile();
    EXPECT_TRUE(mainwindowtest::storedCards(folder).contains(QStringLiteral("Orada Kişi")));
}
