// The program ended by the system: SIGTERM (a shutdown, kill), SIGHUP (the session gone) or
// SIGINT (Ctrl+C) sent to the running program closes it as File > Exit does. Its slot in
// Data/net.dat is freed and the count of running programs lowered, so the next start is an
// ordinary one (no "not closed properly" box, no Data Recovery), and a card typed but not saved
// is saved as the Exit's question would have it on Enter. Driven two ways: the program itself
// (the built executable, offscreen) and a child of this test that starts it as the program does
// and types the card through key events.

#include "app/Main.h"
#include "core/DatabaseHandles.h"
#include "exam/FrmExam.h"
#include "mainwindow/FrmMain.h"
#include "platform/dao/Recordset.h"
#include "platform/settings/Registry.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "services/SlotWatch.h"
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"
#include "support/services/LanguageChoice.h"
#include "support/windows/KeyboardWalk.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <time.h>

namespace {

QString storedMainSetting(const QString& key)
{
    return registry::GetSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), key, QStringLiteral("<none>"));
}

// Whether slot `number` of Data/net.dat is marked in use, read from the file's bytes as they
// lie (the program's own reading would first free the slots of ended workstations).
bool slotInUse(int number)
{
    QFile file(QDir(testsupport::programFolder()).filePath(QStringLiteral("Data/net.dat")));
    if (!file.open(QIODevice::ReadOnly))
        return false; // no file: the last workstation removed it at its exit
    if (!file.seek(qint64(number - 1) * 128 + 40))
        return false;
    const QByteArray flag = file.read(2);
    return flag.size() == 2 && (flag[0] != 0 || flag[1] != 0);
}

const char* signalName(int number)
{
    switch (number) {
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "SIGINT";
    }
}

std::string signalCaseName(const ::testing::TestParamInfo<int>& info)
{
    return signalName(info.param);
}

// The start after the ended run: the main window loads with no box at all (an unanswered box
// fails the test) and counts one running program.
void expectAnOrdinaryNextStart()
{
    FrmMain& main = ui::Windows::get<FrmMain>();
    EXPECT_TRUE(main.isLoaded());
    EXPECT_EQ(ui::testing::takeUnansweredFailures(), QStringList()) << "the next start asked nothing";
    EXPECT_EQ(storedMainSetting(QStringLiteral("NS")), QStringLiteral("1"));
    EXPECT_FALSE(QFile::exists(QDir(testsupport::programFolder()).filePath(QStringLiteral("Data/NewFile.mdb"))));
}

const QString programWorker = QStringLiteral("DISABLED_ProgramToEnd.Runs");

// Whether the main thread of process `pid` sleeps in its event loop's wait for the next event
// (the system's poll), as it does between two turns of the loop.
bool asleepInItsLoop(qint64 pid)
{
    QFile wait(QStringLiteral("/proc/%1/wchan").arg(pid));
    return wait.open(QIODevice::ReadOnly) && wait.readAll().contains("poll");
}

} // namespace

// The program as its main() runs it, with a card typed and not saved, until the system ends it.
TEST(DISABLED_ProgramToEnd, Runs)
{
    ASSERT_FALSE(testsupport::childWork().isEmpty());
    testsupport::useParentFolders();
    servicestest::useLanguage(QStringLiteral("en"));
    connectProgramEnd(*QCoreApplication::instance());
    Main();
    FrmMain* main = ui::Windows::find<FrmMain>();
    ASSERT_NE(main, nullptr);
    main->menuItem(QStringLiteral("MnuYeni"))->trigger();
    QTest::keyClicks(main->Txtİsim, QStringLiteral("Ayse Yazilmis"));
    QTest::keyClicks(main->TxtDTarihi, QStringLiteral("12.05.1980"));
    testsupport::tellParent(main->menuItem(QStringLiteral("mnukaydet"))->isEnabled() ? "typed" : "not typed");
    // A session manager's end of the session quits the application's loop.
    if (testsupport::childWork() == QLatin1String("quit"))
        QTimer::singleShot(200, QCoreApplication::instance(), &QCoreApplication::quit);
    const int status = runUntilEnded(*QCoreApplication::instance());
    testsupport::tellParent("ended " + QByteArray::number(status));
}

// The application's loop quit with the main window loaded, as a session manager's end of the
// session quits it: the program closes as its Exit does all the same.
TEST(ProgramEndedByTheSessionsQuit, SavesTheTypedCardFreesTheSlotAndTheNextStartIsOrdinary)
{
    servicestest::useLanguage(QStringLiteral("en"));
    testsupport::ChildProcess child(programWorker, QStringLiteral("quit"));
    ASSERT_TRUE(child.waitForEnd(120000));
    EXPECT_TRUE(child.lines().contains("typed")) << QByteArray(child.lines().join('\n')).toStdString();
    EXPECT_TRUE(child.lines().contains("ended 0")) << QByteArray(child.lines().join('\n')).toStdString();
    EXPECT_EQ(storedMainSetting(QStringLiteral("NS")), QStringLiteral("0"));
    EXPECT_FALSE(slotInUse(1));
    expectAnOrdinaryNextStart();
    rsIDCard.Seek(QStringLiteral("="), dao::Value(QStringLiteral("Ayse Yazilmis")));
    EXPECT_FALSE(rsIDCard.NoMatch());
}

// The program with a card saved and its examination window open over the main window, a
// complaint typed there and not saved, until the system ends it while the window waits.
TEST(DISABLED_ProgramToEnd, RunsWithAnExaminationOpen)
{
    ASSERT_FALSE(testsupport::childWork().isEmpty());
    testsupport::useParentFolders();
    servicestest::useLanguage(QStringLiteral("en"));
    connectProgramEnd(*QCoreApplication::instance());
    Main();
    FrmMain* main = ui::Windows::find<FrmMain>();
    ASSERT_NE(main, nullptr);
    main->menuItem(QStringLiteral("MnuYeni"))->trigger();
    QTest::keyClicks(main->Txtİsim, QStringLiteral("Ali Muayene"));
    QTest::keyClicks(main->TxtDTarihi, QStringLiteral("12.05.1980"));
    main->menuItem(QStringLiteral("mnukaydet"))->trigger();
    // From here on the windows wait for a person, as in the program.
    ui::testing::setAnswering(false);
    QTimer typing;
    QObject::connect(&typing, &QTimer::timeout, &typing, [&typing] {
        auto* exam = ui::Windows::find<FrmExam>();
        if (!exam || !exam->isVisible())
            return;
        typing.stop();
        QTest::keyClicks(exam->txtşikayet, QStringLiteral("Bas agrisi"));
        testsupport::tellParent("typed");
    });
    typing.start(50);
    main->menuItem(QStringLiteral("MnuMuayene20"))->trigger();
    const int status = runUntilEnded(*QCoreApplication::instance());
    testsupport::tellParent("ended " + QByteArray::number(status));
}

TEST(ProgramEndedWithAnExaminationOpen, SavesTheTypedExaminationAndTheCard)
{
    servicestest::useLanguage(QStringLiteral("en"));
    testsupport::ChildProcess child(QStringLiteral("DISABLED_ProgramToEnd.RunsWithAnExaminationOpen"),
                                    QStringLiteral("exam"));
    ASSERT_TRUE(child.waitForLine("typed", 120000)) << QByteArray(child.lines().join('\n')).toStdString();
    child.sendSignal(SIGTERM);
    ASSERT_TRUE(child.waitForEnd(60000));
    EXPECT_TRUE(child.lines().contains("ended 0")) << QByteArray(child.lines().join('\n')).toStdString();
    EXPECT_EQ(storedMainSetting(QStringLiteral("NS")), QStringLiteral("0"));
    EXPECT_FALSE(slotInUse(1));
    expectAnOrdinaryNextStart();
    dao::Recordset exams = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT Complain FROM \"Physical Exam\" WHERE Name = ?"), {QStringLiteral("Ali Muayene")});
    ASSERT_FALSE(exams.AtEOF()) << "the examination typed was saved, as its window's closing question does on Enter";
    EXPECT_EQ(exams.Fields(0).toString(), QStringLiteral("Bas agrisi"));
}

class ProgramEndedBySignal : public ::testing::TestWithParam<int> {};

TEST_P(ProgramEndedBySignal, SavesTheTypedCardFreesTheSlotAndTheNextStartIsOrdinary)
{
    servicestest::useLanguage(QStringLiteral("en"));
    testsupport::ChildProcess child(programWorker, QStringLiteral("end"));
    ASSERT_TRUE(child.waitForLine("typed", 120000)) << QByteArray(child.lines().join('\n')).toStdString();
    ASSERT_EQ(storedMainSetting(QStringLiteral("NS")), QStringLiteral("1"));
    ASSERT_TRUE(slotInUse(1));

    child.sendSignal(GetParam());
    ASSERT_TRUE(child.waitForEnd(60000));
    EXPECT_TRUE(child.lines().contains("ended 0")) << QByteArray(child.lines().join('\n')).toStdString();
    EXPECT_EQ(child.exitCode(), 0) << "ended by itself, not by the signal";
    EXPECT_EQ(storedMainSetting(QStringLiteral("NS")), QStringLiteral("0"));
    EXPECT_FALSE(slotInUse(1));

    expectAnOrdinaryNextStart();
    rsIDCard.Seek(QStringLiteral("="), dao::Value(QStringLiteral("Ayse Yazilmis")));
    EXPECT_FALSE(rsIDCard.NoMatch()) << "the typed card was saved as the Exit's question does on Enter";
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramEndedBySignal, ::testing::Values(SIGTERM, SIGHUP), signalCaseName);

// The built program itself, started offscreen on this test's folders, its window up.
class BuiltProgramEndedBySignal : public ::testing::TestWithParam<int> {};

TEST_P(BuiltProgramEndedBySignal, ClosesAsItsExitDoes)
{
    servicestest::useLanguage(QStringLiteral("en"));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CORVANE_HOME"), testsupport::programFolder());
    environment.insert(QStringLiteral("CORVANE_CONFIG"), testsupport::settingsFolder());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(CORVANE_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    // Running: its slot taken and the folder stored, late in the main window's load.
    const QString config = QDir(testsupport::settingsFolder()).filePath(QStringLiteral("Corvane.ini"));
    bool running = false;
    for (int i = 0; i < 600 && !running && program.state() == QProcess::Running; ++i) {
        QThread::msleep(100);
        QFile settings(config);
        running = slotInUse(1) && settings.open(QIODevice::ReadOnly) && settings.readAll().contains("Path=");
    }
    ASSERT_TRUE(running) << program.readAll().toStdString();
    // Its load done and an event loop turning: its main thread found asleep in the loop's wait at
    // three looks in a row.
    int asleep = 0;
    for (int i = 0; i < 600 && asleep < 3 && program.state() == QProcess::Running; ++i) {
        QThread::msleep(50);
        asleep = asleepInItsLoop(program.processId()) ? asleep + 1 : 0;
    }
    ASSERT_EQ(asleep, 3) << program.readAll().toStdString();
    ASSERT_EQ(program.state(), QProcess::Running);

    ::kill(pid_t(program.processId()), GetParam());
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "not ended by the signal itself";
    EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
    EXPECT_EQ(storedMainSetting(QStringLiteral("NS")), QStringLiteral("0"));
    EXPECT_FALSE(slotInUse(1));
    expectAnOrdinaryNextStart();
}

INSTANTIATE_TEST_SUITE_P(Signals, BuiltProgramEndedBySignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT), signalCaseName);

// --- Questions open when the system ends the program -------------------------------------------
//
// The child runs the program with its boxes really shown (offscreen) and waiting for a person;
// it tells the parent each box it shows and each line of the log about the end. The parent sends
// the signal while the box waits and reads the files back.

namespace {

const QString questionWorker = QStringLiteral("DISABLED_ProgramToEnd.AsksAQuestion");
const QString renamedFrom = QStringLiteral("Eski Isim");
const QString renamedTo = QStringLiteral("Yeni Isim");
const QByteArray notADatabase = "a backup copy that must never replace a working file";

void forwardEndLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QLatin1String("program's end")))
        testsupport::tellParent("log " + message.toUtf8());
}

QString dataFile(const QString& name)
{
    return QDir(testsupport::programFolder()).filePath(QStringLiteral("Data/") + name);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A backup folder whose three copies are no databases at all, stored as the restore's folder.
void storeBackupFolderOfStrangers()
{
    const QString folder = QDir(testsupport::programFolder()).filePath(QStringLiteral("Backup"));
    QDir().mkpath(folder);
    for (const char* name : {"Personal.mdb", "Corvane.mdb", "Smoke.mdb"}) {
        QFile copy(QDir(folder).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(notADatabase);
    }
    registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), QStringLiteral("BackUp"),
                          folder + QLatin1Char('/'));
}

int cardsNamed(const QString& name)
{
    dao::Recordset rows =
        dbPersonal.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM IDCard WHERE Name = ?"), {name});
    return rows.Fields(0).toInt();
}

// Tells the parent the text of the first message box shown, once it waits for a person.
void tellParentOfTheFirstBox(QTimer& watch)
{
    QObject::connect(&watch, &QTimer::timeout, &watch, [&watch] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            watch.stop();
            testsupport::tellParent("asked " + box->text().toUtf8());
            testsupport::tellParent("asked");
        }
    });
    watch.start(50);
}

std::string shown(testsupport::ChildProcess& child)
{
    return QByteArray(child.lines().join('\n')).toStdString();
}

struct QuestionCase {
    const char* work;
    int signal;
};

std::string questionCaseName(const ::testing::TestParamInfo<QuestionCase>& info)
{
    return std::string(info.param.work) + "_" + signalName(info.param.signal);
}

} // namespace

// The program with a question open: "restore" (File > Restore, its first question), "rename" (a
// stored card given another name and Save pressed, the rename question), "renametyped" (the
// same card renamed and not saved, no box open), "typed" (a new card typed, no box open), "typedquit" (the
// same, and the session quits the loop).
TEST(DISABLED_ProgramToEnd, AsksAQuestion)
{
    const QString work = testsupport::childWork();
    ASSERT_FALSE(work.isEmpty());
    testsupport::useParentFolders();
    servicestest::useLanguage(QStringLiteral("en"));
    qInstallMessageHandler(forwardEndLog);
    connectProgramEnd(*QCoreApplication::instance());
    Main();
    FrmMain* main = ui::Windows::find<FrmMain>();
    ASSERT_NE(main, nullptr);
    if (work.startsWith(QLatin1String("rename"))) {
        main->menuItem(QStringLiteral("MnuYeni"))->trigger();
        QTest::keyClicks(main->Txtİsim, renamedFrom);
        QTest::keyClicks(main->TxtDTarihi, QStringLiteral("12.05.1980"));
        main->menuItem(QStringLiteral("mnukaydet"))->trigger();
        main->Txtİsim->selectAll();
        QTest::keyClicks(main->Txtİsim, renamedTo);
    } else if (work.startsWith(QLatin1String("typed"))) {
        main->menuItem(QStringLiteral("MnuYeni"))->trigger();
        QTest::keyClicks(main->Txtİsim, QStringLiteral("Ayse Yazilmis"));
        QTest::keyClicks(main->TxtDTarihi, QStringLiteral("12.05.1980"));
    }
    testsupport::tellParent(main->menuItem(QStringLiteral("mnukaydet"))->isEnabled() ? "typed" : "not typed");
    // From here on the boxes are shown and wait for a person, as in the program.
    ui::testing::setAnswering(false);
    QTimer watch;
    tellParentOfTheFirstBox(watch);
    if (work == QLatin1String("restore"))
        QTimer::singleShot(0, main, [main] { main->menuItem(QStringLiteral("mnugeriyukle"))->trigger(); });
    else if (work == QLatin1String("rename"))
        QTimer::singleShot(0, main, [main] { main->menuItem(QStringLiteral("mnukaydet"))->trigger(); });
    else
        QTimer::singleShot(0, main, [] { testsupport::tellParent("asked"); });
    // A session manager's end of the session quits the application's loop.
    if (work == QLatin1String("typedquit"))
        QTimer::singleShot(200, QCoreApplication::instance(), &QCoreApplication::quit);
    const int status = runUntilEnded(*QCoreApplication::instance());
    testsupport::tellParent("ended " + QByteArray::number(status));
}

class ProgramEndedDuringAQuestion : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(ProgramEndedDuringAQuestion, DoesNothingNobodyAgreedToAndSavesTheTypedCardOnce)
{
    const QuestionCase& question = GetParam();
    const QString work = QString::fromLatin1(question.work);
    servicestest::useLanguage(QStringLiteral("en"));
    if (work == QLatin1String("restore"))
        storeBackupFolderOfStrangers();
    testsupport::ChildProcess child(questionWorker, work);
    ASSERT_TRUE(child.waitForLine("asked", 120000)) << shown(child);
    child.sendSignal(question.signal);
    ASSERT_TRUE(child.waitForEnd(60000)) << shown(child);
    EXPECT_TRUE(child.lines().contains("ended 0")) << shown(child);
    EXPECT_EQ(child.exitCode(), 0) << "ended by itself, not by the signal";
    if (qEnvironmentVariableIsSet("SHOW_CHILD"))
        std::fprintf(stderr, "%s\n", shown(child).c_str());
    // Every question met after the request took the answer that changes nothing.
    for (const QByteArray& line : child.lines()) {
        if (line.startsWith("log A question")) {
            EXPECT_TRUE(line.contains("answered No") || line.contains("answered Cancel") ||
                        line.contains("answered OK"))
                << line.toStdString();
        }
    }

    // No working file was replaced by the copies nobody agreed to restore.
    for (const char* name : {"Personal.mdb", "Corvane.mdb", "Smoke.mdb"})
        EXPECT_NE(fileBytes(dataFile(QString::fromLatin1(name))), notADatabase) << name;
    EXPECT_FALSE(slotInUse(1));
    expectAnOrdinaryNextStart();

    if (work.startsWith(QLatin1String("rename"))) {
        // Nobody agreed to the rename: the person keeps the stored name, and the save the rename
        // would have asked about is not made at all.
        EXPECT_EQ(cardsNamed(renamedFrom), 1) << shown(child);
        EXPECT_EQ(cardsNamed(renamedTo), 0) << shown(child);
        bool named = false;
        for (const QByteArray& line : child.lines())
            named = named || (line.contains("FrmMain") && line.contains("further question"));
        EXPECT_TRUE(named) << "the log names the window whose entries were not saved:\n" << shown(child);
    }
    if (work == QLatin1String("typed")) {
        EXPECT_EQ(cardsNamed(QStringLiteral("Ayse Yazilmis")), 1) << "the typed card saved once";
    }
}

INSTANTIATE_TEST_SUITE_P(Questions, ProgramEndedDuringAQuestion,
                         ::testing::Values(QuestionCase{"restore", SIGTERM}, QuestionCase{"restore", SIGHUP},
                                           QuestionCase{"rename", SIGTERM}, QuestionCase{"rename", SIGHUP},
                                           QuestionCase{"renametyped", SIGTERM},
                                           QuestionCase{"renametyped", SIGHUP},
                                           QuestionCase{"typed", SIGTERM}, QuestionCase{"typed", SIGHUP}),
                         questionCaseName);

// The program started on a folder other than the one this account's settings remember: its first
// question, before anything is made or any window shown, waits for a person.
TEST(DISABLED_ProgramToEnd, StartsOnAnotherFolder)
{
    const QString work = testsupport::childWork();
    ASSERT_FALSE(work.isEmpty());
    testsupport::useParentFolders();
    servicestest::useLanguage(QStringLiteral("en"));
    qInstallMessageHandler(forwardEndLog);
    connectProgramEnd(*QCoreApplication::instance());
    registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("GenMed"), QStringLiteral("Path"), work);
    ui::testing::setAnswering(false);
    QTimer watch;
    tellParentOfTheFirstBox(watch);
    Main();
    const FrmMain* main = ui::Windows::find<FrmMain>();
    testsupport::tellParent(main && main->isLoaded() ? "started" : "not started");
}

class ProgramEndedDuringTheStartQuestion : public ::testing::TestWithParam<int> {};

// Nobody answered whether to use the folder opened: the start ends there, nothing made in it,
// and the folder remembered stays remembered.
TEST_P(ProgramEndedDuringTheStartQuestion, MakesNothingAndKeepsTheRememberedFolder)
{
    servicestest::useLanguage(QStringLiteral("en"));
    const QString clinic = QDir::cleanPath(QDir(testsupport::programFolder()).filePath(QStringLiteral("../clinic")));
    ASSERT_TRUE(QDir().mkpath(clinic));
    testsupport::ChildProcess child(QStringLiteral("DISABLED_ProgramToEnd.StartsOnAnotherFolder"), clinic);
    ASSERT_TRUE(child.waitForLine("asked", 120000)) << shown(child);
    child.sendSignal(GetParam());
    ASSERT_TRUE(child.waitForEnd(60000)) << shown(child);
    EXPECT_TRUE(child.lines().contains("not started")) << shown(child);
    EXPECT_EQ(child.exitCode(), 0) << "ended by itself, not by the signal";
    for (const char* name : {"Data/Personal.mdb", "Data/Corvane.mdb", "Data/net.dat", "Documents"})
        EXPECT_FALSE(QFileInfo::exists(QDir(testsupport::programFolder()).filePath(QString::fromLatin1(name))))
            << name << ": nothing made";
    EXPECT_TRUE(QDir(clinic).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_EQ(registry::GetSetting(QStringLiteral("Corvane"), QStringLiteral("GenMed"), QStringLiteral("Path")),
              clinic);
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramEndedDuringTheStartQuestion, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) { return signalName(info.param); });

// A program started under nohup keeps running through SIGHUP (the terminal closed): it was asked
// to ignore it. SIGTERM then ends it as ever.
TEST(ProgramStartedUnderNohup, KeepsRunningThroughSIGHUP)
{
    servicestest::useLanguage(QStringLiteral("en"));
    testsupport::ChildProcess child(questionWorker, QStringLiteral("typed"), testsupport::HangupIgnored{});
    ASSERT_TRUE(child.waitForLine("asked", 120000)) << shown(child);
    child.sendSignal(SIGHUP);
    EXPECT_FALSE(child.waitForEnd(3000)) << "SIGHUP ended a program started under nohup";
    child.sendSignal(SIGTERM);
    ASSERT_TRUE(child.waitForEnd(60000)) << shown(child);
    EXPECT_TRUE(child.lines().contains("ended 0")) << shown(child);
}

// The session's quit ends the program through the one save step alone: Qt's own close of the
// windows, which would run their query-unload outside it, does not run as well.
TEST(ProgramEndedByTheSessionsQuit, RunsEachWindowsQueryUnloadOnceInTheSaveStep)
{
    servicestest::useLanguage(QStringLiteral("en"));
    testsupport::ChildProcess child(questionWorker, QStringLiteral("typedquit"));
    ASSERT_TRUE(child.waitForEnd(120000)) << shown(child);
    EXPECT_TRUE(child.lines().contains("ended 0")) << shown(child);
    int saves = 0;
    for (const QByteArray& line : child.lines()) {
        saves += line.contains("FrmMain saves its entries") ? 1 : 0;
        EXPECT_FALSE(line.contains("keeps its entries")) << line.toStdString();
    }
    EXPECT_EQ(saves, 1) << shown(child);
}

// --- The end in the first round -------------------------------------------------------------------
//
// The program ended while its slot watch has its first round (the three seconds after the start,
// on the system's clock as shipped): the save of the end waits for the rest of the round on the
// watch's own condition, the event loops the end has quit notwithstanding, and stores the card
// typed once, whether it was only typed or F3 was pressed on it just before the signal.

namespace {

qint64 bootMs()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Tells the parent whether the system's request came in the round, and the end's log.
void tellTheEndsRound(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QLatin1String("asked the program to end")))
        testsupport::tellParent(slotWatchRoundRun() ? "end after the round" : "end in the round");
    if (message.contains(QLatin1String("program's end")) || message.contains(QLatin1String("could not")))
        testsupport::tellParent("log " + message.toUtf8() +
                                (slotWatchRoundRun() ? " (after the round)" : " (in the round)"));
}

struct FirstRoundEnd {
    int afterMs; // the signal, this long after the round began
    bool f3;     // F3 pressed on the card just before it
};

std::string firstRoundEndName(const ::testing::TestParamInfo<FirstRoundEnd>& info)
{
    return std::to_string(info.param.afterMs) + "ms" + (info.param.f3 ? "_AfterF3" : "_Typed");
}

} // namespace

// "<ms> f3|typed": the program started as main() starts it, a card typed through key events, the
// moment its round began told; with "f3", F3 pressed on the card a little before the parent's
// signal is due.
TEST(DISABLED_ProgramToEnd, EndsInTheFirstRound)
{
    const QStringList work = testsupport::childWork().split(u' ');
    ASSERT_EQ(work.size(), 2);
    testsupport::useParentFolders();
    servicestest::useLanguage(QStringLiteral("en"));
    // The round as shipped, on the system's clock.
    setSlotWatchFirstRoundForTest(-1);
    qInstallMessageHandler(tellTheEndsRound);
    connectProgramEnd(*QCoreApplication::instance());
    Main();
    FrmMain* main = ui::Windows::find<FrmMain>();
    ASSERT_NE(main, nullptr);
    main->menuItem(QStringLiteral("MnuYeni"))->trigger();
    QTest::keyClicks(main->Txtİsim, QStringLiteral("Ayse Yazilmis"));
    QTest::keyClicks(main->TxtDTarihi, QStringLiteral("12.05.1980"));
    const qint64 roundBegan = bootMs() + slotWatchRoundLeftMs() - slotWatchFirstRoundMs();
    testsupport::tellParent("round began " + QByteArray::number(roundBegan));
    testsupport::tellParent(main->menuItem(QStringLiteral("mnukaydet"))->isEnabled() ? "typed" : "not typed");
    if (work[1] == QLatin1String("f3")) {
        const qint64 pressAt = roundBegan + work[0].toInt() - 100;
        QTimer::singleShot(int(std::max<qint64>(0, pressAt - bootMs())), main, [] {
            testsupport::tellParent("pressing F3");
            windowtest::pressKey(Qt::Key_F3);
            FrmMain* window = ui::Windows::find<FrmMain>();
            const bool saved = window && !window->menuItem(QStringLiteral("mnukaydet"))->isEnabled();
            testsupport::tellParent(saved ? "F3 saved" : "F3 not saved");
        });
    }
    const int status = runUntilEnded(*QCoreApplication::instance());
    testsupport::tellParent("ended " + QByteArray::number(status));
}

using namespace Qt::StringLiterals;

class ProgramEndedInTheFirstRound : public ::testing::TestWithParam<FirstRoundEnd> {};

TEST_P(ProgramEndedInTheFirstRound, StoresTheTypedCardOnce)
{
    const FirstRoundEnd& test = GetParam();
    servicestest::useLanguage(QStringLiteral("en"));
    testsupport::ChildProcess child(
        QStringLiteral("DISABLED_ProgramToEnd.EndsInTheFirstRound"),
        QStringLiteral("%1 %2").arg(test.afterMs).arg(test.f3 ? u"f3"_s : u"typed"_s));
    ASSERT_TRUE(child.waitForLine("typed", 120000)) << shown(child);
    qint64 roundBegan = 0;
    for (const QByteArray& line : child.lines())
        if (line.startsWith("round began "))
            roundBegan = line.mid(12).toLongLong();
    ASSERT_GT(roundBegan, 0) << shown(child);
    if (test.f3) {
        ASSERT_TRUE(child.waitForLine("pressing F3", 30000)) << shown(child);
    }
    const qint64 due = roundBegan + test.afterMs;
    if (bootMs() < due)
        QThread::msleep(ulong(due - bootMs()));
    child.sendSignal(SIGTERM);
    ASSERT_TRUE(child.waitForEnd(60000)) << shown(child);
    EXPECT_TRUE(child.lines().contains("ended 0")) << shown(child);
    EXPECT_TRUE(child.lines().contains("end in the round")) << "the signal came after the round:\n"
                                                            << shown(child);
    // The save F3 began was made, not refused by the round; nothing was refused at the end.
    if (test.f3) {
        EXPECT_TRUE(child.lines().contains("F3 saved")) << shown(child);
    }
    for (const QByteArray& line : child.lines())
        EXPECT_FALSE(line.contains("not saved") || line.contains("could not")) << line.toStdString();
    EXPECT_FALSE(slotInUse(1));
    expectAnOrdinaryNextStart();
    EXPECT_EQ(cardsNamed(QStringLiteral("Ayse Yazilmis")), 1) << shown(child);
    if (qEnvironmentVariableIsSet("SHOW_CHILD"))
        std::fprintf(stderr, "%s\n", shown(child).c_str());
}

INSTANTIATE_TEST_SUITE_P(Moments, ProgramEndedInTheFirstRound,
                         ::testing::Values(FirstRoundEnd{300, false}, FirstRoundEnd{1000, false},
                                           FirstRoundEnd{2000, false}, FirstRoundEnd{300, true},
                                           FirstRoundEnd{1000, true}, FirstRoundEnd{2000, true}),
                         firstRoundEndName);
