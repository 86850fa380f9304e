// A workstation that starts while another one replaces the data folder's files: during the
// box of the start-up file maintenance, during a restore's questions and during a merge. This
// test's process holds the work at that moment and starts a child process of the same test
// executable as the second workstation, which saves new cards as soon as it runs. Every card it
// is told was saved must be stored afterwards, none of its saves may be refused, and it must be
// told what runs at the other workstation.

#include "MainWindowTestSupport.h"
#include "core/DatabaseHandles.h"
#include "data/FileMaintenance.h"
#include "data/DatabaseBackup.h"
#include "lang/dilmetni.h"
#include "platform/dao/Database.h"
#include "platform/dao/RowReader.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "support/ChildProcess.h"
#include "services/WorkstationSlots.h"
#include "support/services/ServicesFixture.h"
#include "windowkit/DataFolderWait.h"
#include "windowkit/frmaddfile.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressDialog>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <cstdio>
#include <optional>

namespace {

const QString startingWorker = QStringLiteral("DISABLED_StartingWorkstationWorker.StartsAndSaves");
// The second workstation's works: it starts and saves; it starts, but its wait at start ends
// long before the work at the other workstation.
QString startAndSave()
{
    return QStringLiteral("start and save");
}
QString startWaitingBriefly()
{
    return QStringLiteral("start, waiting briefly");
}
constexpr int cards = 20;
constexpr int claimStepMs = 100;

QByteArray oneLine(const QString& text)
{
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.toUtf8();
}

// The first line of the child's that begins with one of `prefixes`, waiting at most `ms`.
QByteArray awaitLine(testsupport::ChildProcess& child, const QList<QByteArray>& prefixes, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        for (const QByteArray& line : child.lines())
            for (const QByteArray& prefix : prefixes)
                if (line.startsWith(prefix))
                    return line;
        // Reads what the child wrote meanwhile; no line is this one.
        if (!child.waitForLine("\x01", 50) && child.waitForEnd(0))
            return child.lines().isEmpty() ? QByteArray() : child.lines().last();
    }
    return QByteArray();
}

// The names of the cards stored in the person database now, read through a connection of
// their own.
QSet<QString> storedNames()
{
    QSet<QString> names;
    dao::Database persons = dao::OpenDatabase(dataPath(QStringLiteral("Personal.mdb")));
    {
        dao::RowReader rows(persons, QStringLiteral("SELECT \"Name\" FROM \"IDCard\""));
        while (rows.next())
            names.insert(QString::fromUtf8(rows.utf8(0)));
    }
    persons.Close();
    return names;
}

struct Outcome {
    QByteArray heldAt; // the child's line the held work waited for
    int saved = 0;     // cards the child was told were saved
    int lost = 0;      // of those, cards not stored
    int refused = 0;   // saves the child was refused
};

// Lets the child end and counts what became of its cards.
Outcome outcomeOf(testsupport::ChildProcess& child, const QByteArray& heldAt)
{
    Outcome outcome;
    outcome.heldAt = heldAt;
    EXPECT_TRUE(child.waitForEnd(120000));
    const QSet<QString> stored = storedNames();
    for (const QByteArray& line : child.lines()) {
        if (line.startsWith("saved ")) {
            ++outcome.saved;
            outcome.lost += !stored.contains(QString::fromUtf8(line.mid(6)));
        } else if (line.startsWith("failed ")) {
            ++outcome.refused;
        }
    }
    std::printf("held at: %s; saved: %d, lost: %d, refused: %d\n", heldAt.constData(), outcome.saved, outcome.lost,
                outcome.refused);
    return outcome;
}

// The second workstation is told what runs, waits, and then saves every card for good.
void expectWaitedAndSavedAll(const Outcome& outcome, const QString& work)
{
    EXPECT_TRUE(outcome.heldAt.startsWith("waiting ")) << "it was not told to wait: " << outcome.heldAt.constData();
    EXPECT_TRUE(QString::fromUtf8(outcome.heldAt).contains(work)) << outcome.heldAt.constData();
    EXPECT_EQ(outcome.lost, 0);
    EXPECT_EQ(outcome.refused, 0);
    EXPECT_EQ(outcome.saved, cards);
}

// The lines the held work waits for: the notice of the wait, or (where the second workstation
// is not kept out) its first saved card.
const QList<QByteArray> heldUntil{"waiting ", "saved ", "refused", "done"};

// A card and a backup of the databases that hold it, in the folder the restore reads.
void backUpOneCardForTheRestore()
{
    servicestest::addPerson(QStringLiteral("Ayşe Kaya"));
    const QString folder = files::programPath({QStringLiteral("Yedek")});
    ASSERT_TRUE(QDir().mkpath(folder));
    mainwindowtest::saveMain(QStringLiteral("BackUp"), folder);
    ASSERT_TRUE(backupDatabases(folder, {QStringLiteral("Personal.mdb"), QStringLiteral("Corvane.mdb")}).written);
}

} // namespace

// The second workstation: starts as a user starts the program, tells the parent a notice of a
// wait shown meanwhile, then saves new cards one after the other and tells each outcome.
TEST(DISABLED_StartingWorkstationWorker, StartsAndSaves)
{
    ASSERT_FALSE(testsupport::childWork().isEmpty());
    testsupport::useParentFolders();
    bool toldWait = false;
    QTimer watch;
    watch.callOnTimeout([&toldWait] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* notice = qobject_cast<QProgressDialog*>(widget);
            if (!toldWait && notice && notice->isVisible()) {
                toldWait = true;
                testsupport::tellParent("waiting " + oneLine(notice->labelText()));
            }
        }
    });
    watch.start(20);
    if (testsupport::childWork() == startWaitingBriefly()) {
        datafolderwaittesting::setWaitMilliseconds(600);
        ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
            testsupport::tellParent("told " + oneLine(box.text));
            return ui::vbOK;
        });
    }
    FrmMain& main = mainwindowtest::loadMainWindow();
    watch.stop();
    for (const QString& box : ui::testing::takeUnansweredFailures())
        testsupport::tellParent("box " + oneLine(box));
    if (!main.isLoaded()) {
        testsupport::tellParent("refused");
        testsupport::tellParent("done");
        return;
    }
    testsupport::tellParent("ready");
    for (int i = 0; i < cards; ++i) {
        const QString name = QStringLiteral("Yeni Kişi %1").arg(i);
        main.Yeni();
        main.Txtİsim->setText(name);
        const bool saved = main.kayityap() && main.Txtİsim->text() == name;
        testsupport::tellParent((saved ? "saved " : "failed ") + name.toUtf8());
        for (const QString& box : ui::testing::takeUnansweredFailures())
            testsupport::tellParent("box " + oneLine(box));
        QThread::msleep(claimStepMs);
    }
    ui::unload(&main);
    ui::testing::takeUnansweredFailures();
    testsupport::tellParent("done");
}

// The previous run ended without shutting down: the box says so and file maintenance follows.
// A workstation that starts while the box is up waits until maintenance has replaced the files.
TEST(StartingWorkstation, WaitsWhileTheStartUpFileMaintenanceRuns)
{
    mainwindowtest::saveMain(QStringLiteral("NS"), QStringLiteral("1"));
    std::optional<testsupport::ChildProcess> child;
    QByteArray heldAt;
    ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, dilmetni(QStringLiteral("msghatalicikis")));
        child.emplace(startingWorker, startAndSave());
        heldAt = awaitLine(*child, heldUntil, 60000);
        return ui::vbOK;
    });
    FrmMain& main = mainwindowtest::startMainWindow();
    ASSERT_TRUE(child);
    const Outcome outcome = outcomeOf(*child, heldAt);
    expectWaitedAndSavedAll(outcome, dilmetni(QStringLiteral("dosyabakimi")));
    EXPECT_TRUE(main.isLoaded());
}

// The box has been closed and file maintenance works on the files (its progress window lets the
// events run as it goes from step to step): a workstation that starts now still waits, and saves
// nothing until maintenance has switched the files and opened them again.
TEST(StartingWorkstation, WaitsWhileTheStartUpFileMaintenanceReplacesTheFiles)
{
    mainwindowtest::saveMain(QStringLiteral("NS"), QStringLiteral("1"));
    std::optional<testsupport::ChildProcess> child;
    QByteArray heldAt;
    ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, dilmetni(QStringLiteral("msghatalicikis")));
        // The first turn of the events after the box comes from maintenance at work.
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(isFileMaintenanceRunning());
            child.emplace(startingWorker, startAndSave());
            heldAt = awaitLine(*child, heldUntil, 60000);
        });
        return ui::vbOK;
    });
    FrmMain& main = mainwindowtest::startMainWindow();
    ASSERT_TRUE(child);
    const Outcome outcome = outcomeOf(*child, heldAt);
    expectWaitedAndSavedAll(outcome, dilmetni(QStringLiteral("dosyabakimi")));
    EXPECT_TRUE(main.isLoaded());
}

// A restore asks before it replaces each file; a workstation that starts meanwhile waits until
// the restored files are in place.
TEST(StartingWorkstation, WaitsWhileARestoreAsksItsQuestions)
{
    FrmMain& main = mainwindowtest::startMainWindow();
    ASSERT_NO_FATAL_FAILURE(backUpOneCardForTheRestore());

    std::optional<testsupport::ChildProcess> child;
    QByteArray heldAt;
    ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& box) {
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("'Personal.mdb' "))) << box.text.toStdString();
        child.emplace(startingWorker, startAndSave());
        heldAt = awaitLine(*child, heldUntil, 60000);
        return ui::vbYes;
    });
    ui::testing::answerMessageBox(ui::vbYes); // the main database too
    QString done;
    ui::testing::answerMessageBox([&done](const ui::MessageBoxRequest& box) {
        done = box.text;
        return ui::vbOK;
    });
    main.mnugeriyukle_Click();
    EXPECT_TRUE(done.contains(QStringLiteral("Personal.mdb"))) << "the restore is told done" << done.toStdString();
    ASSERT_TRUE(child);
    const Outcome outcome = outcomeOf(*child, heldAt);
    expectWaitedAndSavedAll(outcome, dilmetni(QStringLiteral("geriyukle")));
    EXPECT_TRUE(storedNames().contains(QStringLiteral("Ayşe Kaya"))) << "the restored card";
}

// A merge writes work copies of the files and switches them in at its end; a workstation that
// starts while it merges waits until the merged files are in place.
TEST(StartingWorkstation, WaitsWhileAMergeRuns)
{
    mainwindowtest::startMainWindow();
    servicestest::addPerson(QStringLiteral("Ayşe Kaya"));
    // Another installation's Data folder: a copy of this one's files.
    const QString source = files::programPath({QStringLiteral("Kaynak")});
    ASSERT_TRUE(QDir().mkpath(source));
    ASSERT_TRUE(backupDatabases(source, {QStringLiteral("Personal.mdb"), QStringLiteral("Corvane.mdb")}).written);

    frmaddfile& window = ui::Windows::get<frmaddfile>();
    window.Text2->setText(files::programPath({QStringLiteral("Data")}));
    window.Text1->setText(source);
    // Both installations hold the same person: the merge names her at its end.
    ui::testing::answerMessageBox(ui::vbOK);
    std::optional<testsupport::ChildProcess> child;
    QByteArray heldAt;
    // The merge lets the window's events run as it begins its first table: the work copies
    // are made, the files not yet switched.
    QTimer::singleShot(0, [&] {
        child.emplace(startingWorker, startAndSave());
        heldAt = awaitLine(*child, heldUntil, 60000);
    });
    window.buttamam_Click();
    ASSERT_TRUE(child);
    const Outcome outcome = outcomeOf(*child, heldAt);
    expectWaitedAndSavedAll(outcome, dilmetni(QStringLiteral("dosyaekle")));
    EXPECT_TRUE(rsIDCard.isOpen());
}

// A merge cancelled (Esc in its window) while a starting workstation waits for it: the claim
// ends with the merge, so the waiting workstation starts and saves every card; the merge window
// stays open.
TEST(StartingWorkstation, StartsOnceTheMergeItWaitsForIsCancelled)
{
    mainwindowtest::startMainWindow();
    servicestest::addPerson(QStringLiteral("Ayşe Kaya"));
    const QString source = files::programPath({QStringLiteral("Kaynak")});
    ASSERT_TRUE(QDir().mkpath(source));
    ASSERT_TRUE(backupDatabases(source, {QStringLiteral("Personal.mdb"), QStringLiteral("Corvane.mdb")}).written);

    frmaddfile& window = ui::Windows::get<frmaddfile>();
    window.Text2->setText(files::programPath({QStringLiteral("Data")}));
    window.Text1->setText(source);
    std::optional<testsupport::ChildProcess> child;
    QByteArray heldAt;
    QTimer::singleShot(0, [&] {
        child.emplace(startingWorker, startAndSave());
        heldAt = awaitLine(*child, heldUntil, 60000);
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    window.buttamam_Click();
    EXPECT_TRUE(ui::Windows::isLoaded<frmaddfile>());
    ASSERT_TRUE(child);
    const Outcome outcome = outcomeOf(*child, heldAt);
    expectWaitedAndSavedAll(outcome, dilmetni(QStringLiteral("dosyaekle")));
    ui::unload(&window);
}

// A workstation whose wait ends while the other one still asks its questions is refused with
// the message that names the work, and opens nothing; the restore then goes on alone.
TEST(StartingWorkstation, IsRefusedWhenItsWaitEndsFirst)
{
    FrmMain& main = mainwindowtest::startMainWindow();
    ASSERT_NO_FATAL_FAILURE(backUpOneCardForTheRestore());

    std::optional<testsupport::ChildProcess> child;
    ui::testing::answerMessageBox([&](const ui::MessageBoxRequest&) {
        child.emplace(startingWorker, startWaitingBriefly());
        EXPECT_TRUE(child->waitForLine("done", 60000));
        return ui::vbNo;
    });
    ui::testing::answerMessageBox(ui::vbNo);
    main.mnugeriyukle_Click();
    ASSERT_TRUE(child);
    const QList<QByteArray> lines = child->lines();
    const QString work = dilmetni(QStringLiteral("geriyukle"));
    const QByteArray told = QStringLiteral("told ").toUtf8() +
                            oneLine(dilmetni(QStringLiteral("msgverikullanimda")).arg(work) + QStringLiteral("\r\n\r\n") +
                                    dilmetni(QStringLiteral("msgverikullanimdayeniden")));
    EXPECT_TRUE(lines.contains(told)) << QString::fromUtf8(lines.join('|')).toStdString();
    EXPECT_TRUE(lines.contains("refused"));
    EXPECT_FALSE(lines.contains("ready"));
    // The refused workstation left no presence behind: this one is alone.
    EXPECT_EQ(agdosyasiniac(), 0);
}

// A workstation that has the files open when another one switches new files in (one that did
// not keep to the claim) is told to start the program again, and its saves reach no file.
TEST(RunningWorkstation, IsToldToStartAgainWhenItsFilesWereReplaced)
{
    FrmMain& main = mainwindowtest::startMainWindow();
    servicestest::addPerson(QStringLiteral("Ayşe Kaya"));
    // Another workstation's switch: a whole new file renamed over the working one.
    const QString personal = dataPath(QStringLiteral("Personal.mdb"));
    const QString replacement = personal + QStringLiteral(".new");
    ASSERT_TRUE(QFile::copy(personal, replacement));
    ASSERT_EQ(std::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(personal).constData()), 0);

    QStringList told;
    for (int box = 0; box < 3; ++box)
        ui::testing::answerMessageBox([&told](const ui::MessageBoxRequest& request) {
            told << request.text;
            return ui::vbOK;
        });
    for (const QString& name : {QStringLiteral("Yeni Kişi 1"), QStringLiteral("Yeni Kişi 2")}) {
        main.Yeni();
        main.Txtİsim->setText(name);
        EXPECT_FALSE(main.kayityap()) << name.toStdString();
    }
    // Told why once, and each save refused.
    ASSERT_EQ(told.size(), 3) << told.join(u'|').toStdString();
    EXPECT_EQ(told[0], dilmetni(QStringLiteral("msgverilerdegisti")));
    EXPECT_EQ(told.count(dilmetni(QStringLiteral("msgverilerdegisti"))), 1);
    const QSet<QString> stored = storedNames();
    EXPECT_TRUE(stored.contains(QStringLiteral("Ayşe Kaya")));
    EXPECT_FALSE(stored.contains(QStringLiteral("Yeni Kişi 1")));
    EXPECT_FALSE(stored.contains(QStringLiteral("Yeni Kişi 2")));
}
