// A clinic whose staff have their own Linux accounts, one program folder given to their group
// (owned by the group, 2775): each account starts the program, saves cards, runs file
// maintenance (which replaces the databases), backs up and restores, and ends; the other account
// still starts and saves after it. Run as root, the accounts are child processes switched to two
// unprivileged numeric users of one group (nothing is made system-wide); run as anyone else,
// both are this user under the Debian umask 022 and under 002, and the group's read and write
// permission on every file and folder stands in for the other account.

#include "MainWindowTestSupport.h"
#include "core/DatabaseHandles.h"
#include "data/DatabaseBackup.h"
#include "data/MessageFiles.h"
#include "options/LetterheadFiles.h"
#include "platform/files/ProgramFolder.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"
#include "support/services/LanguageChoice.h"
#include "windowkit/frmaddfile.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString accountWorker = QStringLiteral("DISABLED_SharedFolderAccount.Works");

// Numeric ids no account of the machine needs to have: two users, each with a group of its
// own (as Debian gives every user), and the clinic's group both belong to.
constexpr uid_t firstUser = 61001, secondUser = 61002;
constexpr gid_t clinicGroup = 61000;

// Answers every message box a step asks as a user who goes on would (Yes, else OK), telling
// the parent each box's text; the answers left over are dropped after the step.
void answerEveryAccountBox()
{
    for (int i = 0; i < 16; ++i)
        ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
            QString text = box.text;
            testsupport::tellParent("box " + text.replace(QLatin1Char('\r'), QLatin1Char(' '))
                                                 .replace(QLatin1Char('\n'), QLatin1Char(' '))
                                                 .toUtf8());
            const int buttons = box.style & 0x0f;
            return buttons == ui::vbYesNo || buttons == ui::vbYesNoCancel ? ui::vbYes : ui::vbOK;
        });
}

void endAccountStep()
{
    for (const QString& failure : ui::testing::takeUnansweredFailures())
        if (!failure.contains(QStringLiteral("never asked")) && !failure.contains(QStringLiteral("queued")))
            testsupport::tellParent("failure " + failure.toUtf8());
    ui::testing::resetForTest();
}

// A new card typed as a user types it and saved by the File menu's Save; true when its row is
// storedPersons under the name typed.
bool typeAndSaveAccountCard(FrmMain& main, const QString& name)
{
    main.menuItem(QStringLiteral("MnuYeni"))->trigger();
    QTest::keyClicks(main.Txtİsim, name);
    QTest::keyClicks(main.TxtDTarihi, QStringLiteral("12.05.1980"));
    QAction* save = main.menuItem(QStringLiteral("mnukaydet"));
    if (!save->isEnabled())
        return false;
    save->trigger();
    rsIDCard.Seek(QStringLiteral("="), dao::Value(name));
    return !rsIDCard.NoMatch();
}

// The file's number on its file system: another one once the file is replaced.
ino_t fileNumber(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

void tellAccountSaved(FrmMain& main, const QString& name)
{
    answerEveryAccountBox();
    testsupport::tellParent((typeAndSaveAccountCard(main, name) ? "saved " : "not saved ") + name.toUtf8());
    endAccountStep();
}

} // namespace

// One account's session on the shared folder. Its work: "save <name>" (start, save a card, end)
// or "all <name>" (start, save, file maintenance, save, backup, restore and merge, save, the
// other files, and the exit with its backup).
TEST(DISABLED_SharedFolderAccount, Works)
{
    const QString work = testsupport::childWork();
    ASSERT_FALSE(work.isEmpty());
    testsupport::useParentFolders();
    servicestest::useLanguage(QStringLiteral("en"));
    const QString name = work.section(QLatin1Char(' '), 1);
    answerEveryAccountBox();
    FrmMain& main = mainwindowtest::loadMainWindow();
    const bool started = main.isLoaded();
    endAccountStep();
    if (!started) {
        testsupport::tellParent("not started");
        return;
    }
    testsupport::tellParent("started");
    tellAccountSaved(main, name + QStringLiteral(" Bir"));
    if (work.startsWith(QLatin1String("all "))) {
        answerEveryAccountBox();
        main.menuItem(QStringLiteral("mnudosyabakimi"))->trigger();
        endAccountStep();
        testsupport::tellParent("maintained");
        tellAccountSaved(main, name + QStringLiteral(" Iki"));

        // The backup folder of the program folder, which the exit backup below fills again.
        const QString folder = exitBackupFolder();
        mainwindowtest::saveMain(QStringLiteral("closebackup"), QStringLiteral("1"));
        const bool backedUp =
            backupDatabases(folder, {QStringLiteral("Personal.mdb"), QStringLiteral("Corvane.mdb")}).written;
        testsupport::tellParent(backedUp ? "backed up" : "not backed up");
        answerEveryAccountBox();
        main.mnugeriyukle_Click();
        endAccountStep();
        testsupport::tellParent("restored");
        // The backup merged in as another installation's Data folder, through the File menu's
        // merge window: its copies of the databases take the working files' places.
        ui::testing::answerModal<frmaddfile>([&folder](frmaddfile& merge) {
            merge.Text1->setText(folder);
            merge.Text2->setText(files::programPath({QStringLiteral("Data")}));
            merge.buttamam->click();
            merge.butiptal->click();
        });
        answerEveryAccountBox();
        const QString persons = files::programPath({QStringLiteral("Data/Personal.mdb")});
        const ino_t before = fileNumber(persons);
        main.menuItem(QStringLiteral("mnudosyaekle"))->trigger();
        endAccountStep();
        testsupport::tellParent(fileNumber(persons) != before ? "merged" : "not merged");
        tellAccountSaved(main, name + QStringLiteral(" Uc"));

        // The other files of the folder: a message to the other account, the whole message
        // file written again without one, the letterhead and a document, each made the first
        // time and replaced the second.
        appendMessage(newMessage(name, QStringLiteral("Herkes"), QStringLiteral("Konu"), QStringLiteral("Metin")));
        addToAddressList(name);
        deleteMessage(appendMessage(newMessage(name, name, QStringLiteral("Silinecek"), QString())));
        richtext::RichTextBox text;
        text.SetText(QStringLiteral("Klinik ") + name);
        QString failure;
        const bool letterhead = writeLetterheadFiles(text, QByteArray(), &failure);
        const bool document = text.SaveFile(files::programPath({QStringLiteral("Documents/Diseases/rapor.rtf")}),
                                            richtext::RichTextBox::FileType::Rtf, &failure);
        testsupport::tellParent(letterhead && document ? "written" : "not written " + failure.toUtf8());
    }
    answerEveryAccountBox();
    main.menuItem(QStringLiteral("Mnucik"))->trigger();
    endAccountStep();
    testsupport::tellParent("ended");
}

namespace {

struct AccountRun {
    testsupport::ChildAccount ids;
    const char* name;
};

// Runs `work` as `account` to its end; the lines it toldLines.
QList<QByteArray> runAsAccount(const AccountRun& account, const QString& work, const QString& programFolder)
{
    testsupport::ChildProcess child(accountWorker, work, account.ids, programFolder);
    if (!child.waitForEnd(180000))
        ADD_FAILURE() << account.name << " did not end its work \"" << work.toStdString() << "\"";
    return child.lines();
}

std::string toldLines(const QList<QByteArray>& lines)
{
    return QByteArray(lines.join("\n  ")).toStdString();
}

// Every file and folder below `folder` that the folder's group could not read and write (a
// folder: enter too), or that is not the group's.
QStringList notTheGroups(const QString& folder)
{
    struct stat top;
    if (::stat(QFile::encodeName(folder).constData(), &top) != 0)
        return {folder + QStringLiteral(": missing")};
    QStringList found;
    QDirIterator walk(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        struct stat entry;
        if (::lstat(QFile::encodeName(path).constData(), &entry) != 0)
            continue;
        const mode_t wanted = S_IRGRP | S_IWGRP | (S_ISDIR(entry.st_mode) ? S_IXGRP : 0);
        if (entry.st_gid != top.st_gid || (entry.st_mode & wanted) != wanted)
            found << QStringLiteral("%1 (mode %2, group %3)")
                         .arg(QDir(folder).relativeFilePath(path))
                         .arg(entry.st_mode & 07777, 4, 8, QLatin1Char('0'))
                         .arg(entry.st_gid);
    }
    return found;
}

qint64 storedPersons(const QString& programFolder, const QString& name)
{
    dao::Database persons = dao::OpenDatabase(files::joinPath(programFolder, {QStringLiteral("Data/Personal.mdb")}));
    return persons.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM IDCard WHERE Name = ?"), {name})
        .Fields(0)
        .toLongLong();
}

} // namespace

// The first account's umask: Debian's 022, which leaves the group no write at all, and 002,
// which leaves it write where the maker asks for it (SQLite asks for 0644 all the same).
class SharedFolderAccounts : public ::testing::TestWithParam<mode_t> {};

TEST_P(SharedFolderAccounts, EachStartsSavesAndReplacesTheFilesAndTheOtherStillSaves)
{
    const bool root = ::geteuid() == 0;
    // As root the folder lies where both accounts can reach it; the test's own folders are the
    // test runner's alone.
    QTemporaryDir scratch(QFileInfo(QStringLiteral("/dev/shm")).isDir()
                              ? QStringLiteral("/dev/shm/corvane-accounts-XXXXXX")
                              : QDir::tempPath() + QStringLiteral("/corvane-accounts-XXXXXX"));
    ASSERT_TRUE(scratch.isValid());
    const QString base = root ? scratch.path() : testsupport::programFolder();
    ASSERT_EQ(::chmod(QFile::encodeName(base).constData(), 0755), 0);
    const QString clinic = base + QStringLiteral("/clinic");
    ASSERT_TRUE(QDir().mkpath(clinic));
    // The folder as the README sets it up: the clinic's group owns it, may write in it, and
    // keeps what is made in it (setgid).
    const gid_t group = root ? clinicGroup : ::getegid();
    ASSERT_EQ(::chown(QFile::encodeName(clinic).constData(), uid_t(-1), group), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(clinic).constData(), 02775), 0);

    const auto account = [&](uid_t user, mode_t mask, const char* name) {
        AccountRun made{{}, name};
        made.ids.uid = root ? user : ::geteuid();
        made.ids.gid = root ? gid_t(user) : ::getegid();
        made.ids.groups = {made.ids.gid, group};
        made.ids.umask = mask;
        made.ids.homeFolder = base + QStringLiteral("/home-") + QString::fromLatin1(name);
        made.ids.settingsFolder = made.ids.homeFolder + QStringLiteral("/config");
        EXPECT_TRUE(QDir().mkpath(made.ids.settingsFolder));
        for (const QString& own : {made.ids.homeFolder, made.ids.settingsFolder})
            EXPECT_EQ(::chown(QFile::encodeName(own).constData(), made.ids.uid, made.ids.gid), 0);
        return made;
    };
    // The second account keeps the umask that leaves the group's write.
    const AccountRun first = account(firstUser, GetParam(), "first");
    const AccountRun second = account(secondUser, 002, "second");
    if (!root)
        std::printf("not root: both accounts are this user; the group's permissions stand in for the other\n");

    // Each account in turn on what the other made: the first makes the files, the second
    // replaces them (file maintenance, restore, exit backup), the first replaces them again and
    // the second saves once more.
    const struct {
        const AccountRun& account;
        const char* work;
    } turns[] = {{first, "save Ayse"}, {second, "all Mehmet"}, {first, "all Zeynep"}, {second, "save Ali"}};
    for (const auto& turn : turns) {
        const QString work = QString::fromLatin1(turn.work);
        const QString name = work.section(QLatin1Char(' '), 1);
        const QList<QByteArray> lines = runAsAccount(turn.account, work, clinic);
        QStringList expected{QStringLiteral("started"), QStringLiteral("saved %1 Bir").arg(name)};
        if (work.startsWith(QLatin1String("all ")))
            expected << QStringLiteral("maintained") << QStringLiteral("saved %1 Iki").arg(name)
                     << QStringLiteral("backed up") << QStringLiteral("restored") << QStringLiteral("merged")
                     << QStringLiteral("saved %1 Uc").arg(name) << QStringLiteral("written");
        expected << QStringLiteral("ended");
        for (const QString& line : expected)
            EXPECT_TRUE(lines.contains(line.toUtf8()))
                << turn.account.name << " account, " << turn.work << ": " << line.toStdString() << "\n  "
                << toldLines(lines);
        EXPECT_EQ(notTheGroups(clinic), QStringList()) << "after " << turn.account.name << ", " << turn.work;
    }

    for (const char* name :
         {"Ayse Bir", "Mehmet Bir", "Mehmet Iki", "Mehmet Uc", "Zeynep Bir", "Zeynep Iki", "Zeynep Uc", "Ali Bir"})
        EXPECT_EQ(storedPersons(clinic, QString::fromUtf8(name)), 1) << name;
}

INSTANTIATE_TEST_SUITE_P(FirstUmask, SharedFolderAccounts, ::testing::Values(mode_t(022), mode_t(002)),
                         [](const auto& info) { return info.param == 022 ? "Umask022" : "Umask002"; });
