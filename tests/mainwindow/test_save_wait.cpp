// A save made while the slot watch has not had its round (the first seconds after start, or
// after this workstation was stopped for longer than a round) waits for it before its write
// begins: the windows go on painting, another workstation can write the databases meanwhile,
// a workstation stopped in that wait keeps nobody from saving, and one stopped past a round
// commits nothing before a fresh round has looked at the slots. The watch runs as shipped: its
// three-second round.

#include "MainWindowTestSupport.h"
#include "core/DatabaseHandles.h"
#include "core/WorkstationSlotRecord.h"
#include "data/DatabaseOpening.h"
#include "lang/dilmetni.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/RecordFile.h"
#include "platform/ui/DialogAnswers.h"
#include "services/SlotWatch.h"
#include "services/WorkstationSlots.h"
#include "support/ChildProcess.h"
#include "windowkit/SaveWait.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <time.h>

namespace savewait {

const QString saveWaitWorker = QStringLiteral("DISABLED_SaveWaitWorker.Works");

qint64 bootMs()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Saves a new card of the name on the main window; true when it was told saved under it.
bool saveCard(FrmMain& main, const QString& name)
{
    main.Yeni();
    main.Txtİsim->setText(name);
    return main.kayityap() && main.Txtİsim->text() == name;
}

// Counts the paint events of a widget and the turns of a timer of the window's thread.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& widget) : widget_(widget)
    {
        widget.installEventFilter(this);
        connect(&timer_, &QTimer::timeout, this, [this] {
            ++turns;
            widget_.update();
        });
        timer_.start(50);
    }
    int paints = 0;
    int turns = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &widget_ && event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

private:
    QWidget& widget_;
    QTimer timer_;
};

// The child's settings: another machine's, of a folder of their own.
void useSettingsOfAnotherMachine(const QString& name)
{
    const QString settings =
        QDir(QDir::tempPath()).filePath(QStringLiteral("other-settings-") + name);
    QDir().mkpath(settings);
    qputenv("CORVANE_CONFIG", settings.toUtf8());
}

// Takes the person database's write lock with SQLite's own handle, waiting at most 300 ms for
// it (the few milliseconds of another's commit), and gives it back; true when it was had.
bool writeLockHad(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 300);
    const bool had = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
                     sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return had;
}

// The other process: "probe <folder>": as soon as the person database is there, takes its
// write lock every 50 ms for six seconds, telling each write's moment and outcome; "save <folder>": starts
// the program on the folder and saves a card at once, in its first second; "saveloop <folder>":
// starts, waits for the round and saves cards one after the other, telling when each began and
// ended.
TEST(DISABLED_SaveWaitWorker, Works)
{
    const QStringList work = testsupport::childWork().split(u' ');
    ASSERT_EQ(work.size(), 2);
    testsupport::useParentFolders();
    qputenv("CORVANE_HOME", work[1].toUtf8());
    useSettingsOfAnotherMachine(work[0]);
    setSlotWatchFirstRoundForTest(-1);
    if (work[0] == QLatin1String("probe")) {
        const QString path = QDir(work[1]).filePath(QStringLiteral("Data/Personal.mdb"));
        testsupport::tellParent("started");
        while (!QFileInfo::exists(path))
            QThread::msleep(10);
        QThread::msleep(100);
        const qint64 end = bootMs() + 6000;
        while (bootMs() < end) {
            const qint64 at = bootMs();
            testsupport::tellParent((writeLockHad(path) ? "wrote " : "busy ") + QByteArray::number(at));
            QThread::msleep(50);
        }
        testsupport::tellParent("done");
        return;
    }
    FrmMain& main = mainwindowtest::loadMainWindow();
    if (!main.isLoaded()) {
        testsupport::tellParent("refused");
        testsupport::tellParent("done");
        return;
    }
    if (work[0] == QLatin1String("save")) {
        testsupport::tellParent("saving");
        testsupport::tellParent(saveCard(main, QStringLiteral("Erken Kişi")) ? "saved" : "not saved");
    } else {
        while (!slotWatchRoundRun())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        testsupport::tellParent("ready");
        for (int i = 0; i < 100; ++i) {
            const QString name = QStringLiteral("Orada Kişi %1").arg(i);
            testsupport::tellParent("begin " + QByteArray::number(bootMs()));
            const bool saved = saveCard(main, name);
            testsupport::tellParent((saved ? "saved " : "refused ") + QByteArray::number(bootMs()) + " " +
                                    name.toUtf8());
            for (const QString& box : ui::testing::takeUnansweredFailures())
                testsupport::tellParent("box " + box.simplified().toUtf8());
            QCoreApplication::processEvents();
            QThread::msleep(100);
        }
    }
    ui::unload(&main);
    ui::testing::takeUnansweredFailures();
    testsupport::tellParent("done");
}

// A save in the first second waits for the round with the window painting, the cursor busy and
// the reason on the screen after half a second, holding no lock: another process writes the
// person database all the while. The save is then made.
TEST(SaveWait, ASaveOfTheFirstSecondWaitsPaintingAndHoldingNoLock)
{
    setSlotWatchFirstRoundForTest(-1);
    const QString folder = files::programFolder();
    testsupport::ChildProcess probe(saveWaitWorker, QStringLiteral("probe ") + folder);
    ASSERT_TRUE(probe.waitForLine("started", 30000));
    FrmMain& main = mainwindowtest::startMainWindow();
    main.show();
    ASSERT_FALSE(slotWatchRoundRun()) << "the load took the whole round";
    PaintCount count(main);
    bool busyCursor = false;
    bool noticeShown = false;
    QTimer::singleShot(saveWaitNoticeAfterMs + 400, [&] {
        busyCursor =
            QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* notice = qobject_cast<QLabel*>(widget))
                noticeShown |= notice->objectName() == QLatin1String(saveWaitNoticeName) &&
                               notice->isVisible() &&
                               notice->text() == dilmetni(QStringLiteral("msgkayitbekliyor"));
    });
    const qint64 began = bootMs();
    EXPECT_TRUE(saveCard(main, QStringLiteral("İlk Saniye Kişi")));
    const qint64 ended = bootMs();
    std::printf("the save of the first second took %lld ms\n", ended - began);
    EXPECT_TRUE(slotWatchRoundRun());
    EXPECT_GE(count.turns, 10) << "the window's thread did not turn its loop while the save waited";
    EXPECT_GE(count.paints, 2) << "the window was not painted while the save waited";
    EXPECT_TRUE(busyCursor);
    EXPECT_TRUE(noticeShown);
    EXPECT_TRUE(ui::testing::takeUnansweredFailures().isEmpty());

    ASSERT_TRUE(probe.waitForLine("done", 30000));
    int writtenDuringTheWait = 0;
    for (const QByteArray& line : probe.lines()) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 2 || (parts[0] != "wrote" && parts[0] != "busy"))
            continue;
        const qint64 at = parts[1].toLongLong();
        if (at < began || at > ended - 100)
            continue;
        EXPECT_EQ(parts[0], "wrote") << "another process found the database locked " << (at - began)
                                     << " ms into the save's wait";
        writtenDuringTheWait += parts[0] == "wrote";
    }
    EXPECT_GE(writtenDuringTheWait, 3);
    ui::unload(&main);
    closeDatabases();
    closeSlotFile();
    EXPECT_TRUE(mainwindowtest::storedCards(folder).contains(QStringLiteral("İlk Saniye Kişi")));
}

// A workstation stopped (SIGSTOP, a laptop's lid) while its first save waits for the round
// keeps no other workstation from saving; resumed, it saves its card too.
TEST(SaveWait, AWorkstationStoppedWhileItsSaveWaitsKeepsNobodyFromSaving)
{
    setSlotWatchFirstRoundForTest(-1);
    const QString folder = files::programFolder();
    FrmMain& main = mainwindowtest::startMainWindow();
    while (!slotWatchRoundRun())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    testsupport::ChildProcess other(saveWaitWorker, QStringLiteral("save ") + folder);
    ASSERT_TRUE(other.waitForLine("saving", 60000));
    QThread::msleep(300);
    other.sendSignal(SIGSTOP);
    const bool saved = saveCard(main, QStringLiteral("Burada Kişi"));
    other.sendSignal(SIGCONT);
    EXPECT_TRUE(saved) << ui::testing::takeUnansweredFailures().join(u'|').toStdString();
    EXPECT_TRUE(other.waitForLine("done", 60000));
    EXPECT_TRUE(other.lines().contains("saved"));
    ui::unload(&main);
    closeDatabases();
    closeSlotFile();
    const QSet<QString> stored = mainwindowtest::storedCards(folder);
    EXPECT_TRUE(stored.contains(QStringLiteral("Burada Kişi")));
    EXPECT_TRUE(stored.contains(QStringLiteral("Erken Kişi")));
}

// A workstation stopped past a round, while another starts on the folder through a mount whose
// locks do not cross (its locks kept within its process), commits nothing after it is resumed
// before a fresh round has looked at the slots, and so sees the other before it saves: no card
// either was told saved is lost, and the resumed one saves nothing beside the other.
TEST(SaveWait, AWorkstationResumedAfterAPauseCommitsNothingBeforeAFreshRound)
{
    setSlotWatchFirstRoundForTest(-1);
    const QString folder = files::programFolder();
    {
        // The folder's data made before either starts.
        FrmMain& first = mainwindowtest::startMainWindow();
        ui::unload(&first);
        closeDatabases();
        closeSlotFile();
    }
    testsupport::ChildProcess resumed(saveWaitWorker, QStringLiteral("saveloop ") + folder);
    ASSERT_TRUE(resumed.waitForLine("ready", 60000));
    QThread::msleep(500);
    resumed.sendSignal(SIGSTOP);
    const qint64 stopped = bootMs();

    files::keepLocksWithinProcess(true);
    FrmMain& main = mainwindowtest::loadMainWindow();
    QStringList savedHere;
    if (main.isLoaded()) {
        while (!slotWatchRoundRun())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        for (int i = 0; i < 3; ++i)
            if (saveCard(main, QStringLiteral("Burada Kişi %1").arg(i)))
                savedHere << QStringLiteral("Burada Kişi %1").arg(i);
    }
    ASSERT_GT(bootMs() - stopped, 3000 + 1000) << "the pause is no longer than a round";
    const qint64 resumedAt = bootMs();
    resumed.sendSignal(SIGCONT);
    EXPECT_TRUE(resumed.waitForLine("done", 120000));
    ui::unload(&main);
    closeDatabases();
    closeSlotFile();
    files::keepLocksWithinProcess(false);
    ui::testing::takeUnansweredFailures();

    qint64 begunAfter = -1;
    QStringList savedThere;
    int savedThereAfterResume = 0;
    for (const QByteArray& line : resumed.lines()) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts[0] == "begin") {
            begunAfter = parts.value(1).toLongLong() >= resumedAt ? parts.value(1).toLongLong() : -1;
        } else if (parts[0] == "saved") {
            savedThere << QString::fromUtf8(line.mid(line.indexOf(' ', 6) + 1));
            const qint64 at = parts.value(1).toLongLong();
            // A save begun after the resume ends after a fresh round, if it is made at all.
            savedThereAfterResume += begunAfter >= 0;
            if (begunAfter >= 0) {
                EXPECT_GE(at, resumedAt + 3000 - 50)
                    << "saved " << (at - resumedAt) << " ms after the resume";
            }
        }
    }
    std::printf("here saved %lld; there saved %lld, %d after the resume\n", qint64(savedHere.size()),
                qint64(savedThere.size()), savedThereAfterResume);
    EXPECT_FALSE(savedHere.isEmpty()) << "the workstation that started during the pause saved nothing";
    EXPECT_EQ(savedThereAfterResume, 0) << "the resumed workstation saved beside the other";
    const QSet<QString> stored = mainwindowtest::storedCards(folder);
    for (const QString& name : savedHere + savedThere) {
        EXPECT_TRUE(stored.contains(name)) << name.toStdString();
    }
}

} // namespace savewait

namespace savewait {

// The start after a sudden stop of another workstation watches the slot it left for a few
// seconds: the windows paint meanwhile and a notice says what the start waits for.
TEST(SaveWait, TheWatchOfASlotLeftByAnEndedWorkstationShowsWhatItWaitsFor)
{
    // Slot 2 taken and counted, and no process holds its lock: its workstation ended without
    // closing.
    const QString data = files::programPath({QStringLiteral("Data")});
    QDir().mkpath(data);
    {
        files::RecordFile slotFile;
        slotFile.open(QDir(data).filePath(QStringLiteral("net.dat")), slotRecordLength);
        agsirasi left;
        left.kullanimda = 1;
        left.heartbeat = 1234;
        slotFile.write(2, slotBytes(left));
    }
    bool noticeShown = false;
    int turns = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++turns;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* notice = qobject_cast<QLabel*>(widget))
                noticeShown |=
                    notice->isVisible() && notice->text() == dilmetni(QStringLiteral("msgistasyonizleniyor"));
    });
    tick.start(100);
    const qint64 began = bootMs();
    FrmMain& main = mainwindowtest::startMainWindow();
    std::printf("the start beside a slot left standing took %lld ms\n", bootMs() - began);
    EXPECT_TRUE(noticeShown);
    EXPECT_GE(turns, 10) << "the window's thread did not turn its loop while the slot was watched";
    ui::unload(&main);
    closeDatabases();
    closeSlotFile();
}

} // namespace savewait
