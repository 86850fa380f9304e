// Two workstations on one Data folder at the same moment: this test's process and a child
// process of the same test executable, each with its main window loaded.

#include "MainWindowTestSupport.h"
#include "PassThroughMount.h"
#include "core/DatabaseHandles.h"
#include "data/DatabaseBackup.h"
#include "lang/dilmetni.h"
#include "platform/dao/DamageCheck.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/RecordFile.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "support/ChildProcess.h"
#include "support/services/ServicesFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QAction>
#include <QTest>
#include <QMenu>
#include <QSet>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString worker = QStringLiteral("DISABLED_MainWorkstationWorker.Works");
constexpr int newCards = 30;
constexpr int stepMs = 120;

QString newCardName(int i)
{
    return QStringLiteral("Yeni Kişi %1").arg(i);
}

// Saves a new card of each name in turn, each at its moment after `start`; the names told
// "saved" under the name typed.
QStringList saveNewCards(FrmMain& main, qint64 start)
{
    QStringList saved;
    for (int i = 0; i < newCards; ++i) {
        testsupport::waitUntil(start + i * stepMs);
        main.Yeni();
        main.Txtİsim->setText(newCardName(i));
        if (main.kayityap() && main.Txtİsim->text() == newCardName(i))
            saved << newCardName(i);
    }
    return saved;
}

using mainwindowtest::personsIn;
using mainwindowtest::LocksApart;
using mainwindowtest::PassThroughMount;

} // namespace

// The child workstation: its work named by the parent, on the parent's folders.
TEST(DISABLED_MainWorkstationWorker, Works)
{
    const QString work = testsupport::childWork();
    ASSERT_FALSE(work.isEmpty());
    testsupport::useParentFolders();
    FrmMain& main = mainwindowtest::loadMainWindow();
    ui::testing::takeUnansweredFailures();
    testsupport::tellParent("ready");
    if (work == QLatin1String("new cards")) {
        for (const QString& name : saveNewCards(main, testsupport::awaitCommonStart()))
            testsupport::tellParent("saved " + name.toUtf8());
    } else if (work == QLatin1String("beat")) {
        // A running workstation whose event loop turns, so its slot's count moves, until the
        // parent ends it.
        for (int i = 0; i < 1200; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(100);
        }
    } else if (work == QLatin1String("stay")) {
        // Another workstation at work, until the parent ends it.
        for (int i = 0; i < 600; ++i)
            QThread::msleep(100);
    }
    ui::testing::takeUnansweredFailures();
    testsupport::tellParent("done");
}

// Both workstations save new cards of the same names at the same moment: a name is told
// "saved" at one workstation only; the other is asked the taken-name question.
TEST(MainWorkstations, TwoNewCardsOfOneNameAreNeverBothSaved)
{
    FrmMain& main = mainwindowtest::startMainWindow();
    testsupport::ChildProcess child(worker, QStringLiteral("new cards"));
    ASSERT_TRUE(child.waitForLine("ready", 60000));
    const QStringList savedHere = saveNewCards(main, testsupport::fixCommonStart(300));
    ASSERT_TRUE(child.waitForEnd(60000));
    const QStringList boxes = ui::testing::takeUnansweredFailures();
    QSet<QString> savedThere;
    for (const QByteArray& line : child.lines())
        if (line.startsWith("saved "))
            savedThere.insert(QString::fromUtf8(line.mid(6)));

    int both = 0;
    for (const QString& name : savedHere)
        both += savedThere.contains(name);
    std::printf("names: %d, saved here: %lld, saved there: %lld, saved at both: %d\n", newCards,
                qint64(savedHere.size()), qint64(savedThere.size()), both);
    EXPECT_EQ(both, 0);
    // Every name has its one card, saved at one workstation or the other.
    EXPECT_EQ(savedHere.size() + savedThere.size(), newCards);
    // The loser is asked the taken-name question; answered No, the card of that name is loaded,
    // which the other workstation has open at that moment.
    for (const QString& box : boxes)
        EXPECT_TRUE(box.contains(dilmetni(QStringLiteral("msgisimtekrari"))) ||
                    box.contains(dilmetni(QStringLiteral("msgagdaislem")).trimmed()))
            << box.toStdString();
}

// A restore replaces the files beneath every workstation: while another one runs, it is
// refused and no file changes.
TEST(MainWorkstations, ARestoreWhileAnotherWorkstationRunsIsRefused)
{
    FrmMain& main = mainwindowtest::startMainWindow();
    servicestest::addPerson(QStringLiteral("Ayşe Kaya"));
    const QString folder = files::programPath({QStringLiteral("Yedek")});
    ASSERT_TRUE(QDir().mkpath(folder));
    mainwindowtest::saveMain(QStringLiteral("BackUp"), folder);
    ASSERT_TRUE(backupDatabases(folder, {QStringLiteral("Personal.mdb"), QStringLiteral("Corvane.mdb")}).written);
    servicestest::addPerson(QStringLiteral("Ali Veli"));

    testsupport::ChildProcess child(worker, QStringLiteral("stay"));
    ASSERT_TRUE(child.waitForLine("ready", 60000));
    QString told;
    ui::testing::answerMessageBox([&told](const ui::MessageBoxRequest& box) {
        told = box.text;
        // A user who would say Yes to replacing a file.
        return box.style & ui::vbYesNo ? ui::vbYes : ui::vbOK;
    });
    main.mnugeriyukle_Click();
    child.kill();

    // The refusal names the workstation to close: the child's slot and computer.
    EXPECT_EQ(told, dilmetni(QStringLiteral("msggeriyuklemedigeristasyonlar")) + QStringLiteral("\r\n") +
                        dilmetni(QStringLiteral("msgacikistasyonlar"))
                            .arg(dilmetni(QStringLiteral("istasyonadi")).arg(2).arg(QSysInfo::machineHostName())));
    EXPECT_EQ(personsIn(dataPath(QStringLiteral("Personal.mdb"))), 2) << "nothing was restored";
    EXPECT_TRUE(rsIDCard.isOpen());
}

// Opens the File menu as the user does (it shows), and the four items it holds back or offers:
// their captions, whether each can be chosen.
QStringList fileMenuItems(FrmMain& main)
{
    QMenu* file = main.menu(QStringLiteral("MnuDosya"));
    file->popup(main.mapToGlobal(QPoint(10, 10)));
    EXPECT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }, 2000));
    QStringList items;
    for (const char* name : {"mnuyedekle", "mnugeriyukle", "mnudosyabakimi", "mnudosyaekle"}) {
        const QAction* item = main.menuItem(QString::fromLatin1(name));
        items << (item->isEnabled() ? u"on "_s : u"off "_s) + item->text();
    }
    file->hide();
    return items;
}

// While another workstation runs, Backup, Restore, File maintenance and the merge are held back
// and each says why, naming the workstation; once it has ended they are offered again as they
// are captioned.
TEST(MainWorkstations, TheFileMenuNamesTheWorkstationThatHoldsItsItemsBack)
{
    FrmMain& main = mainwindowtest::startMainWindow();
    ui::show(&main);
    const QStringList alone = fileMenuItems(main);
    EXPECT_EQ(alone, (QStringList{u"on &Yedekle"_s, u"on &Geri Yükle"_s, u"on &Dosya Bakımı"_s, u"on Dosya Ekle..."_s}));

    testsupport::ChildProcess child(worker, QStringLiteral("stay"));
    ASSERT_TRUE(child.waitForLine("ready", 60000));
    const QString reason =
        u" \u2014 program 2 numaralı iş istasyonu (%1 bilgisayarı) üzerinde açıkken yapılamaz"_s.arg(
            QSysInfo::machineHostName());
    QStringList heldBack;
    for (const QString& item : alone)
        heldBack << u"off "_s + item.mid(3) + reason;
    EXPECT_EQ(fileMenuItems(main), heldBack);
    EXPECT_EQ(main.menuItem(u"mnuyedekle"_s)->toolTip(), reason.mid(3));

    child.kill();
    EXPECT_EQ(fileMenuItems(main), alone);
}

namespace {

class LocksThatDoNotCross : public testing::TestWithParam<LocksApart> {};

// The slot file's bytes of slot `number` from the folder itself.
QByteArray slotOnDisk(const QString& folder, int number)
{
    QFile file(QDir(folder).filePath(QStringLiteral("Data/net.dat")));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll().mid((number - 1) * 128, 128);
}

} // namespace

// A workstation runs on the folder; a second starts on the same folder through a way whose
// locks do not reach the first. The second sees the first's slot taken, its count moving and
// its lock free: it refuses to start, says so naming the folder and what to do, and neither
// frees the first one's slot nor runs file maintenance over its files.
TEST_P(LocksThatDoNotCross, TheSecondWorkstationIsRefusedNamingTheFolder)
{
    const QString folder = files::programFolder();
    testsupport::ChildProcess first(worker, QStringLiteral("beat"));
    ASSERT_TRUE(first.waitForLine("ready", 60000));
    ASSERT_EQ(slotOnDisk(folder, 1).mid(40, 2), QByteArray("\x01\x00", 2)) << "the first holds slot 1";

    std::optional<PassThroughMount> mount;
    QString seenFolder = folder;
    const QByteArray config = qgetenv("CORVANE_CONFIG");
    if (GetParam() == LocksApart::PassThroughMount) {
        mount.emplace(folder);
        if (!mount->mounted())
            GTEST_SKIP() << mount->reason();
        seenFolder = mount->path();
        qputenv("CORVANE_HOME", seenFolder.toUtf8());
        // Another machine's settings, which remember no program folder under another name.
        const QString settings = QDir(QDir::tempPath()).filePath(QStringLiteral("second-settings"));
        QDir().mkpath(settings);
        qputenv("CORVANE_CONFIG", settings.toUtf8());
    } else {
        files::keepLocksWithinProcess(true);
    }
    FrmMain& second = mainwindowtest::loadMainWindow();
    files::keepLocksWithinProcess(false);
    const QStringList boxes = ui::testing::takeUnansweredFailures();
    qputenv("CORVANE_HOME", folder.toUtf8());
    qputenv("CORVANE_CONFIG", config);

    EXPECT_FALSE(second.isLoaded()) << "the start ends";
    const QString told =
        dilmetni(QStringLiteral("msgkilitlerulasmiyor"))
            .arg(QDir::toNativeSeparators(QDir(seenFolder).filePath(QStringLiteral("Data"))));
    ASSERT_EQ(boxes.size(), 1) << boxes.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(boxes.front().contains(told)) << boxes.front().toStdString();
    EXPECT_FALSE(boxes.front().contains(dilmetni(QStringLiteral("msghatalicikis"))));
    // The first workstation's slot is still its own, and only one slot is taken.
    EXPECT_EQ(slotOnDisk(folder, 1).mid(40, 2), QByteArray("\x01\x00", 2));
    EXPECT_NE(slotOnDisk(folder, 2).mid(40, 2), QByteArray("\x01\x00", 2));
    first.kill();
}

INSTANTIATE_TEST_SUITE_P(Folders, LocksThatDoNotCross,
                         testing::Values(LocksApart::PassThroughMount, LocksApart::LocksKeptInProcess),
                         [](const testing::TestParamInfo<LocksApart>& info) {
                             return std::string(info.param == LocksApart::PassThroughMount
                                                    ? "PassThroughMount"
                                                    : "LocksKeptInProcess");
                         });

// Two workstations whose locks reach each other: the second starts beside the first without
// waiting on its count, and both hold a slot.
TEST(MainWorkstations, ASecondWorkstationWhoseLocksReachTheFirstStarts)
{
    const QString folder = files::programFolder();
    testsupport::ChildProcess first(worker, QStringLiteral("beat"));
    ASSERT_TRUE(first.waitForLine("ready", 60000));
    FrmMain& second = mainwindowtest::startMainWindow();
    EXPECT_TRUE(second.isLoaded());
    EXPECT_EQ(slotOnDisk(folder, 2).mid(40, 2), QByteArray("\x01\x00", 2));
    first.kill();
}
