// The main window's start-up and shut-down as the workstations see them: the exit backup runs
// only when asked, while the data is open and the slot held, before the window settings are
// written and the slot freed; the count of running programs never falls below 0; and a second
// workstation, a process of its own on the same Data folder, takes the next slot, keeps its
// person from this one and leaves the slot file to this one when it ends.

#include "MainWindowTestSupport.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseOpening.h"
#include "lang/dilmetni.h"
#include "mainwindow/ExitBackup.h"
#include "platform/controls/Label.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TemporaryFiles.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "services/WorkstationSlots.h"
#include "services/hastayiyukle.h"
#include "support/TestEnvironment.h"
#include "support/services/ServicesFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QSysInfo>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>

using namespace mainwindowtest;

namespace {

// What the exit backup found when it ran.
struct BackupMoment {
    int slotInUse = -1;
    QString runningCount;
    QString storedState;
    bool databasesOpen = false;
};

class ExitBackupRun : public ::testing::TestWithParam<std::pair<const char*, bool>> {
protected:
    void SetUp() override { saveMain(QStringLiteral("Language"), QStringLiteral("en")); }
    void TearDown() override { setExitBackup(nullptr); }
};

TEST_P(ExitBackupRun, RunsOnlyWhenAskedWhileTheDataIsOpenAndTheSlotHeld)
{
    const auto& [closebackup, runs] = GetParam();
    if (closebackup)
        saveMain(QStringLiteral("closebackup"), QString::fromLatin1(closebackup));
    std::optional<BackupMoment> moment;
    setExitBackup([&moment](FrmMain& main) {
        BackupMoment seen;
        seen.slotInUse = readSlot(main.Netsıra->text().toInt()).kullanimda;
        seen.runningCount = mainSetting(QStringLiteral("NS"));
        seen.storedState = mainSetting(QStringLiteral("Main WindowState"));
        seen.databasesOpen = rsIDCard.RecordCount() >= 0;
        moment = seen;
    });
    FrmMain& main = startMainWindow();
    ASSERT_TRUE(ui::unload(&main));

    ASSERT_EQ(moment.has_value(), runs);
    if (runs) {
        EXPECT_EQ(moment->slotInUse, 1) << "the slot is still held";
        EXPECT_EQ(moment->runningCount, QStringLiteral("1"));
        EXPECT_EQ(moment->storedState, QStringLiteral("<none>")) << "the window settings come after it";
        EXPECT_TRUE(moment->databasesOpen);
    }
    // Whatever it did, the settings are written and the slot is freed afterwards.
    EXPECT_EQ(mainSetting(QStringLiteral("Main WindowState")), QStringLiteral("2"));
    EXPECT_EQ(mainSetting(QStringLiteral("NS")), QStringLiteral("0"));
    EXPECT_EQ(readSlot(1).kullanimda, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExitBackupRun,
                         ::testing::Values(std::pair<const char*, bool>{"1", true},
                                           std::pair<const char*, bool>{"0", false},
                                           std::pair<const char*, bool>{nullptr, false},
                                           std::pair<const char*, bool>{"2", false},
                                           std::pair<const char*, bool>{"True", false}),
                         [](const auto& info) {
                             return std::string(info.param.first ? info.param.first : "absent") +
                                    (info.param.second ? "_runs" : "_skipped");
                         });

class RunningCount : public ::testing::Test {
protected:
    void SetUp() override { saveMain(QStringLiteral("Language"), QStringLiteral("en")); }
};

// The same user's program on another Data folder found itself alone and reported the last
// run's improper end, setting the count back to 0 while this program ran: this program's exit
// leaves it at 0.
TEST_F(RunningCount, NeverFallsBelowZeroAtExit)
{
    FrmMain& main = startMainWindow();
    EXPECT_EQ(mainSetting(QStringLiteral("NS")), QStringLiteral("1"));
    saveMain(QStringLiteral("NS"), QStringLiteral("0"));
    ASSERT_TRUE(ui::unload(&main));
    EXPECT_EQ(mainSetting(QStringLiteral("NS")), QStringLiteral("0"));
}

// A count stored below 0 (by an earlier version) counts as no running program: no improper
// end is reported and this start counts 1.
TEST_F(RunningCount, AStoredNegativeCountStartsFromZero)
{
    saveMain(QStringLiteral("NS"), QStringLiteral("-3"));
    FrmMain& main = startMainWindow();
    EXPECT_EQ(mainSetting(QStringLiteral("NS")), QStringLiteral("1"));
    ASSERT_TRUE(ui::unload(&main));
    EXPECT_EQ(mainSetting(QStringLiteral("NS")), QStringLiteral("0"));
}

// --- A second workstation, a process of its own ----------------------------------------------

const char* const secondVariable = "CORVANE_SECOND_WORKSTATION";
const char* const secondTest = "SecondWorkstation.RunsUntilItsInputEnds";

// The second workstation: this test executable started again on this test alone, with the
// first's program and settings folders. It loads its main window and a person, reports its
// slot, runs until its input ends and closes as a user closes the program. Skipped in an
// ordinary run.
TEST(SecondWorkstation, RunsUntilItsInputEnds)
{
    const QString folders = qEnvironmentVariable(secondVariable);
    if (folders.isEmpty())
        GTEST_SKIP() << "runs only as the second workstation of another test";
    const QStringList parts = folders.split(QLatin1Char('|'));
    ASSERT_EQ(parts.size(), 3);
    qputenv("CORVANE_HOME", parts[0].toUtf8());
    qputenv("CORVANE_CONFIG", parts[1].toUtf8());
    FrmMain& main = startMainWindow();
    hastaadi = parts[2];
    hastayiyukle(main);
    std::printf("slot %s %s\n", qPrintable(main.Netsıra->text()), qPrintable(main.Txtİsim->text()));
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    ui::unload(&main);
    std::printf("ended\n");
    std::fflush(stdout);
}

// Starts the second workstation on this test's folders with `person` on its card; returns the
// line it reported ("slot <number> <person>").
QString startSecondWorkstation(QProcess& second, const QString& person)
{
    QProcessEnvironment environment = testsupport::childTestEnvironment();
    environment.insert(QString::fromLatin1(secondVariable),
                       QStringList{testsupport::programFolder(), testsupport::settingsFolder(), person}.join(
                           QLatin1Char('|')));
    second.setProcessEnvironment(environment);
    second.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=%1").arg(QString::fromLatin1(secondTest))});
    if (!second.waitForStarted())
        return QString();
    QByteArray reported;
    while (!reported.contains("slot ") && second.waitForReadyRead(60000))
        reported += second.readAll();
    while (!reported.mid(reported.indexOf("slot ")).contains('\n') && second.waitForReadyRead(10000))
        reported += second.readAll();
    if (!reported.contains("slot "))
        return QString::fromUtf8(reported);
    return QString::fromUtf8(reported.mid(reported.indexOf("slot "))).section(QLatin1Char('\n'), 0, 0);
}

TEST(TwoWorkstations, TheSecondTakesTheNextSlotKeepsItsPersonAndLeavesTheFileToTheLast)
{
    saveMain(QStringLiteral("Language"), QStringLiteral("en"));
    FrmMain& main = startMainWindow();
    ASSERT_EQ(main.Netsıra->text(), QStringLiteral("1"));
    servicestest::addPerson(QStringLiteral("Ayşe Tan"));
    servicestest::addPerson(QStringLiteral("Ali Er"));

    // The same user starts the program a second time on the same Data folder.
    QProcess second;
    ASSERT_EQ(startSecondWorkstation(second, QStringLiteral("Ayşe Tan")), QStringLiteral("slot 2 Ayşe Tan"));
    EXPECT_EQ(mainSetting(QStringLiteral("NS")), QStringLiteral("2")) << "two runs of this user";

    // The person open on the second workstation is refused here, with her name.
    main.Txtİsim->setText(QStringLiteral("Ayşe Tan"));
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        // The name, the refusal, then the workstation that has her open.
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("Ayşe Tan") + dilmetni(QStringLiteral("msgagdaislem"))))
            << box.text.toStdString();
        EXPECT_TRUE(box.text.endsWith(QStringLiteral("The person is open at workstation 2 (computer %1).")
                                          .arg(QSysInfo::machineHostName())))
            << box.text.toStdString();
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("Ayşe Tan now is running on network.")));
        return ui::vbOK;
    });
    hastaadi = QStringLiteral("Ayşe Tan");
    hastayiyukle(main);
    EXPECT_NE(main.Txtİsim->text(), QStringLiteral("Ayşe Tan"));
    hastaadi = QStringLiteral("Ali Er");
    hastayiyukle(main);
    EXPECT_EQ(main.Txtİsim->text(), QStringLiteral("Ali Er"));

    // Not alone: the File menu offers no backup.
    QMenu* file = main.menu(QStringLiteral("MnuDosya"));
    emit file->aboutToShow();
    EXPECT_FALSE(main.menuItem(QStringLiteral("mnuyedekle"))->isEnabled());

    // The second workstation closes: its slot is freed and the count falls back.
    second.closeWriteChannel();
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_TRUE(second.readAll().contains("ended"));
    EXPECT_EQ(readSlot(2).kullanimda, 0);
    EXPECT_EQ(mainSetting(QStringLiteral("NS")), QStringLiteral("1"));
    emit file->aboutToShow();
    EXPECT_TRUE(main.menuItem(QStringLiteral("mnuyedekle"))->isEnabled()) << "alone again";
    // Her card is free again here.
    hastaadi = QStringLiteral("Ayşe Tan");
    hastayiyukle(main);
    EXPECT_EQ(main.Txtİsim->text(), QStringLiteral("Ayşe Tan"));

    ASSERT_TRUE(ui::unload(&main));
    EXPECT_EQ(mainSetting(QStringLiteral("NS")), QStringLiteral("0"));
}

// The second workstation is killed while it runs: its person stays busy here until this
// workstation finds itself alone; this run's exit leaves the dead run counted, so the next start
// alone reports the improper end and runs file maintenance.
TEST(TwoWorkstations, AKilledWorkstationIsReportedAtTheNextStartAlone)
{
    saveMain(QStringLiteral("Language"), QStringLiteral("en"));
    FrmMain& main = startMainWindow();
    servicestest::addPerson(QStringLiteral("Ayşe Tan"));
    QProcess second;
    ASSERT_EQ(startSecondWorkstation(second, QStringLiteral("Ayşe Tan")), QStringLiteral("slot 2 Ayşe Tan"));
    second.kill();
    ASSERT_TRUE(second.waitForFinished(60000));

    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("Ayşe Tan"))) << box.text.toStdString();
        return ui::vbOK;
    });
    hastaadi = QStringLiteral("Ayşe Tan");
    hastayiyukle(main);
    EXPECT_NE(main.Txtİsim->text(), QStringLiteral("Ayşe Tan"));
    // Opening the File menu finds this workstation alone and frees the dead one's slot.
    emit main.menu(QStringLiteral("MnuDosya"))->aboutToShow();
    EXPECT_TRUE(main.menuItem(QStringLiteral("mnuyedekle"))->isEnabled());
    hastayiyukle(main);
    EXPECT_EQ(main.Txtİsim->text(), QStringLiteral("Ayşe Tan"));

    ASSERT_TRUE(ui::unload(&main));
    EXPECT_EQ(mainSetting(QStringLiteral("NS")), QStringLiteral("1")) << "the killed run is still counted";
    closeDatabases(); // this process's run ends

    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, dilmetni(QStringLiteral("msghatalicikis")));
        return ui::vbOK;
    });
    FrmMain& next = startMainWindow();
    EXPECT_EQ(next.Netsıra->text(), QStringLiteral("1"));
    EXPECT_EQ(mainSetting(QStringLiteral("NS")), QStringLiteral("1"));
    ASSERT_TRUE(ui::unload(&next));
    EXPECT_EQ(mainSetting(QStringLiteral("NS")), QStringLiteral("0"));
}

// What saves cut short left behind (a document's temporary copy, a deletion's message.tmp, a
// merge's work copies) stays while another workstation runs, which may be writing such a file,
// and is removed at the next start alone.
// Whether the start beside a running workstation follows an improper end of this user's last
// run ("NS" not 0), which looks for the claim instead of running the alone test.
class StrayFilesAtStart : public testing::TestWithParam<const char*> {};

// What saves cut short left (temporary copies carrying the program's mark, a killed
// maintenance's work file) stays while another workstation runs, which may be writing such a
// file at that moment, and is removed at the next start alone; the user's own files, whatever
// their names, stay at every start.
TEST_P(StrayFilesAtStart, AreRemovedOnlyAtAStartAloneAndTheUsersFilesNever)
{
    saveMain(QStringLiteral("Language"), QStringLiteral("en"));
    FrmMain& main = startMainWindow();
    servicestest::addPerson(QStringLiteral("Ali Er"));
    QProcess second;
    ASSERT_EQ(startSecondWorkstation(second, QStringLiteral("Ali Er")), QStringLiteral("slot 2 Ali Er"));
    auto copyOf = [](const QString& name) { return QFileInfo(files::temporaryPathBeside(name)).fileName(); };
    const QList<QStringList> stray{{QStringLiteral("Documents"), copyOf(QStringLiteral("rapor.rtf"))},
                                   {QStringLiteral("Documents"), QStringLiteral("Diseases"), copyOf(QStringLiteral("Grip.rtf"))},
                                   {QStringLiteral("Image"), copyOf(QStringLiteral("el.bmp"))},
                                   {QStringLiteral("Data"), QStringLiteral("NewFile.mdb")},
                                   {QStringLiteral("Data"), QStringLiteral("message.tmp")},
                                   {QStringLiteral("Data"), QStringLiteral("Corvane.mdb.merging")}};
    const QList<QStringList> users{{QStringLiteral("Documents"), QStringLiteral("rapor.rtf.backup")},
                                   {QStringLiteral("Documents"), QStringLiteral("Diseases"), QStringLiteral("Hasta.rtf.yedek1")},
                                   {QStringLiteral("Documents"), QStringLiteral("Hasta.rtf.eskisi")},
                                   {QStringLiteral("Documents"), QStringLiteral("tani.rtf.kopya1")},
                                   {QStringLiteral("Image"), QStringLiteral("el.bmp.AbC123")}};
    for (const QStringList& parts : stray + users) {
        QDir().mkpath(QFileInfo(files::programPath(parts)).absolutePath());
        QFile file(files::programPath(parts));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(ui::unload(&main));
    closeDatabases();

    saveMain(QStringLiteral("NS"), QString::fromLatin1(GetParam()));
    FrmMain& beside = startMainWindow();
    for (const QStringList& parts : stray + users)
        EXPECT_TRUE(QFileInfo::exists(files::programPath(parts))) << parts.join(u'/').toStdString();
    second.closeWriteChannel();
    ASSERT_TRUE(second.waitForFinished(60000));
    ASSERT_TRUE(ui::unload(&beside));
    closeDatabases();

    saveMain(QStringLiteral("NS"), QStringLiteral("0"));
    FrmMain& alone = startMainWindow();
    for (const QStringList& parts : stray)
        EXPECT_FALSE(QFileInfo::exists(files::programPath(parts))) << parts.join(u'/').toStdString();
    for (const QStringList& parts : users)
        EXPECT_TRUE(QFileInfo::exists(files::programPath(parts))) << parts.join(u'/').toStdString();
    EXPECT_TRUE(
        QFileInfo::exists(files::programPath({QStringLiteral("Data"), QStringLiteral("Corvane.mdb")})));
    ASSERT_TRUE(ui::unload(&alone));
}

INSTANTIATE_TEST_SUITE_P(LastRun, StrayFilesAtStart, testing::Values("0", "1"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param[0] == '0' ? "EndedProperly" : "EndedWithoutShuttingDown");
                         });

} // namespace
