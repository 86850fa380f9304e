// The backup dialog: it opens on the stored folder, offers Backup for any folder but the
// working Data folder, moves between folders, and stores the folder only when asked to.

#include "WindowKitTestSupport.h"
#include "core/DatabaseHandles.h"
#include "core/MainSettings.h"
#include "data/DatabaseBackup.h"
#include "lang/dilmetni.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/services/ServicesFixture.h"
#include "windowkit/FolderChooser.h"
#include "windowkit/FrmSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The name is read as UTF-8, so Turkish names such as "Arşiv" come through whole. This only builds
// the path. A test that needs the folder on disk makes it with mkpath, and the test of a missing
// folder relies on "Gone" never being made.
QString programFolderPath(const char* name)
{
    return files::programPath({QString::fromUtf8(name)});
}

// The dialog on a stored folder that exists.
FrmSave& openOn(const QString& folder)
{
    // The setting is stored before the window is got, because the dialog reads it while it loads.
    // A test that expects a message about the folder must therefore set up its answer before it
    // calls this helper.
    saveMainSetting(mainsettings::backupFolder, folder);
    // The reference holds only until the dialog is unloaded, so each test either unloads it at the
    // end or lets a button of the dialog close it.
    return ui::Windows::get<FrmSave>();
}

// The path of the list keeps Qt's forward slashes while the label shows the system's own
// separators, so the two are compared with different texts for the same folder.
TEST(BackupDialog, OpensOnTheStoredFolder)
{
    const QString folder = programFolderPath("Yedek");
    // One call makes both "Yedek" and "Eski" inside it. The subfolder gives the list exactly one
    // row to check.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Eski")));
    FrmSave& dialog = openOn(folder);
    EXPECT_EQ(dialog.Dir1->path(), folder);
    EXPECT_EQ(dialog.LDizin->text(), QDir::toNativeSeparators(folder));
    EXPECT_EQ(dialog.LDosyalar->text(), QStringLiteral("Personal.mdb\r\nCorvane.mdb"));
    EXPECT_TRUE(dialog.ButYedekle->isEnabled());
    // The window has not been shown here, so isVisible would be false for any control on it.
    // isHidden is true only for one that is hidden itself.
    EXPECT_TRUE(dialog.ButTamam->isHidden());
    ASSERT_EQ(dialog.Dir1->count(), 1);
    EXPECT_EQ(dialog.Dir1->item(0)->text(), QStringLiteral("Eski"));
    ui::unload(&dialog);
}

// A stored folder that is gone: the user is told, and the dialog shows the home folder.
TEST(BackupDialog, AStoredFolderThatIsGoneIsToldAndTheHomeFolderShown)
{
    // This folder is deliberately not made, so the stored setting points at nothing.
    const QString gone = programFolderPath("Gone");
    QString text;
    int style = -1;
    QString title;
    // The answer is set up before the dialog opens, since the message comes during loading and
    // openOn returns only after it. The style starts at -1 so that a message that never came
    // cannot pass for one with the expected style.
    windowkittest::captureMessageBox(text, style, title);
    FrmSave& dialog = openOn(gone);
    EXPECT_EQ(text, gone + QStringLiteral(" Erişilemez.\r\n Aygıt hazır değil."));
    EXPECT_EQ(style, ui::vbOKOnly);
    EXPECT_EQ(dialog.Dir1->path(), QDir::cleanPath(QDir::homePath()));
    ui::unload(&dialog);
}

// The folder is a function and not a finished path, because the case values are built before the
// test body runs. Paths, folders and links are thus made inside the test, when it calls the
// function. The name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct DialogFolder {
    const char* name;
    std::function<QString()> folder;
    bool backupOffered;
};

class BackupDialogFolders : public testing::TestWithParam<DialogFolder> {};

// The dialog starts on "Yedek", where Backup is on, as the first test shows. A button found off in
// a Data case is therefore the result of the move and not of the opening.
TEST_P(BackupDialogFolders, BackupIsOfferedForAnyFolderButData)
{
    const QString start = programFolderPath("Yedek");
    ASSERT_TRUE(QDir().mkpath(start));
    FrmSave& dialog = openOn(start);
    // If the move failed, the button would still describe the start folder and the next check
    // would mean nothing, so the test stops here.
    ASSERT_TRUE(dialog.Dir1->setPath(GetParam().folder()));
    EXPECT_EQ(dialog.ButYedekle->isEnabled(), GetParam().backupOffered);
    ui::unload(&dialog);
}

// Three cases reach the Data folder by different paths: directly, through ".." and through a link.
// The other two are the program folder, which is the parent of Data and must stay allowed, and an
// unrelated folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackupDialogFolders,
    testing::Values(DialogFolder{"Data", [] { return programFolderPath("Data"); }, false},
                    DialogFolder{"DataThroughDotDot",
                                 [] {
                                     // "Image" must exist, because a system that walks the path
                                     // step by step cannot go through a missing folder to reach
                                     // "..".
                                     QDir().mkpath(programFolderPath("Image"));
                                     return programFolderPath("Image") + QStringLiteral("/../Data");
                                 },
                                 false},
                    DialogFolder{"LinkToData",
                                 [] {
                                     // The link's own name differs from "Data", so a mere compare
                                     // of path texts would offer Backup here. The link has to be
                                     // followed to find the working folder.
                                     const QString link = programFolderPath("DataLink");
                                     QFile::link(programFolderPath("Data"), link);
                                     return link;
                                 },
                                 false},
                    DialogFolder{"ProgramFolder", [] { return files::programFolder(); }, true},
                    DialogFolder{"AnotherFolder",
                                 [] {
                                     QDir().mkpath(programFolderPath("Arşiv"));
                                     return programFolderPath("Arşiv");
                                 },
                                 true}),
    [](const testing::TestParamInfo<DialogFolder>& info) { return std::string(info.param.name); });

// The user double-clicks a subfolder to enter it, then goes back up with "dosyaon".
TEST(BackupDialog, EntersASubfolderAndGoesBackUp)
{
    const QString folder = programFolderPath("Yedek");
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Ocak")));
    FrmSave& dialog = openOn(folder);
    ui::show(&dialog);
    // A double-click is a click, then the second press.
    const QPoint place = dialog.Dir1->visualItemRect(dialog.Dir1->item(0)).center();
    QTest::mouseClick(dialog.Dir1->viewport(), Qt::LeftButton, Qt::NoModifier, place);
    QTest::mouseDClick(dialog.Dir1->viewport(), Qt::LeftButton, Qt::NoModifier, place);
    EXPECT_EQ(dialog.Dir1->path(), folder + QStringLiteral("/Ocak"));
    dialog.tbToolBar_ButtonClick(QStringLiteral("dosyaon"));
    EXPECT_EQ(dialog.Dir1->path(), folder);
    ui::unload(&dialog);
}

// The root has no parent to go to, so the same button that went up a level in the test above must
// leave the path unchanged.
TEST(BackupDialog, GoingUpAtTheRootStaysThere)
{
    FrmSave& dialog = openOn(QDir::rootPath());
    dialog.tbToolBar_ButtonClick(QStringLiteral("dosyaon"));
    EXPECT_EQ(dialog.Dir1->path(), QDir::rootPath());
    ui::unload(&dialog);
}

TEST(BackupDialog, ANewFolderIsMadeAndEnteredAndAnEmptyAnswerMakesNone)
{
    const QString folder = programFolderPath("Yedek");
    ASSERT_TRUE(QDir().mkpath(folder));
    FrmSave& dialog = openOn(folder);

    QString prompt;
    // The answer is an optional that is present but holds an empty text, as from a user who
    // confirms an empty box.
    ui::testing::answerInputBox([&prompt](const ui::InputBoxRequest& box) -> std::optional<QString> {
        prompt = box.prompt;
        return QString();
    });
    dialog.tbToolBar_ButtonClick(QStringLiteral("dosyaac"));
    EXPECT_EQ(prompt, QStringLiteral("Yaratmak istediğiniz klasörü yazınız\r\n"));
    EXPECT_EQ(dialog.Dir1->path(), folder);
    // The folder must start empty for this check to hold. A subfolder left by another test, such
    // as "Eski" or "Ocak", would make it fail.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());

    ui::testing::answerInputBox(QStringLiteral("Şubat"));
    dialog.tbToolBar_ButtonClick(QStringLiteral("dosyaac"));
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/Şubat")).isDir());
    EXPECT_EQ(dialog.Dir1->path(), folder + QStringLiteral("/Şubat"));
    ui::unload(&dialog);
}

// A name that would make the folder elsewhere than inside the folder shown (a path up, an
// absolute path, a separator of either kind, "." or "..") is refused with the program's message,
// and no folder is made anywhere.
TEST(BackupDialog, ANewFolderNameThatLeadsOutsideIsRefused)
{
    // The folder shown lies one level below "Yedek", so a path up still lands in a place the test
    // can look at: "../Dışarı" would make "Yedek/Dışarı", while the absolute path would make
    // "Dışarı" directly in the program folder.
    const QString folder = QDir(programFolderPath("Yedek")).filePath(QStringLiteral("İç"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString outside = programFolderPath("Dışarı");
    FrmSave& dialog = openOn(folder);
    for (const QString& name : {QStringLiteral("../Dışarı"), outside, QStringLiteral("a/b"),
                                QStringLiteral("..\\Dışarı"), QStringLiteral(".."), QStringLiteral(".")}) {
        ui::testing::answerInputBox(name);
        // A fresh text for each name, so the message of the previous round cannot pass for this
        // one's.
        QString told;
        ui::testing::answerMessageBox([&told](const ui::MessageBoxRequest& box) {
            told = box.text;
            return ui::vbOK;
        });
        dialog.tbToolBar_ButtonClick(QStringLiteral("dosyaac"));
        EXPECT_EQ(told, dilmetni(QStringLiteral("msgklasoradigecersiz"))) << name.toStdString();
        // The names "." and ".." stand for folders that exist already, so the disk checks below
        // cannot notice them. For these two the message and the unchanged path are the test.
        EXPECT_EQ(dialog.Dir1->path(), folder);
    }
    EXPECT_FALSE(QFileInfo::exists(outside));
    // Catches "a/b" made inside the folder shown. It also catches "..\Dışarı" where the backslash
    // is an ordinary letter of a file name, while on Windows that name would lead up and show in
    // the check of "Yedek" below.
    EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(QDir(programFolderPath("Yedek")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("İç")});
    ui::unload(&dialog);
}

// Opened from the options window: OK stores the chosen folder and closes; Cancel stores nothing.
TEST(BackupDialog, OkStoresTheFolderAndCancelNothing)
{
    const QString folder = programFolderPath("Yedek");
    const QString other = programFolderPath("Başka");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(other));

    FrmSave& first = openOn(folder);
    // OK is hidden when the dialog is opened by itself, so the test shows it as the options window
    // would.
    first.ButTamam->show();
    first.Dir1->setPath(other);
    QTest::mouseClick(first.Butİptal, Qt::LeftButton);
    EXPECT_FALSE(ui::Windows::isLoaded<FrmSave>());
    // The dialog had already moved to the other folder, so this proves that moving about stores
    // nothing by itself.
    EXPECT_EQ(mainSetting(mainsettings::backupFolder), folder);

    // Got directly and not through openOn, which would store the folder again and hide what Cancel
    // left behind.
    FrmSave& second = ui::Windows::get<FrmSave>();
    second.ButTamam->show();
    second.Dir1->setPath(other);
    QTest::mouseClick(second.ButTamam, Qt::LeftButton);
    EXPECT_FALSE(ui::Windows::isLoaded<FrmSave>());
    EXPECT_EQ(mainSetting(mainsettings::backupFolder), other);
    // OK only stores the choice. No copy of the database may appear in the folder.
    EXPECT_FALSE(QFileInfo::exists(backupCopyPath(other, QStringLiteral("Personal.mdb"))));
}

TEST(BackupDialog, BackupWritesTheTwoCopiesStoresTheFolderAndCloses)
{
    servicestest::openDatabases();
    // This entry is looked up again after the backup, to show that the reopened database still
    // holds its data.
    servicestest::addPerson(QStringLiteral("Ayşe Kaya"));
    const QString folder = programFolderPath("Yedek");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString other = programFolderPath("Başka");
    ASSERT_TRUE(QDir().mkpath(other));
    FrmSave& dialog = openOn(folder);
    dialog.Dir1->setPath(other);
    QString done;
    // The text stays empty if no message comes, so the compare below also proves that the user was
    // told.
    ui::testing::answerMessageBox([&done](const ui::MessageBoxRequest& box) {
        done = box.text;
        EXPECT_EQ(box.icon(), ui::vbInformation);
        return ui::vbOK;
    });
    QTest::mouseClick(dialog.ButYedekle, Qt::LeftButton);

    // The user is told the backup is made, of which files, where.
    EXPECT_EQ(done, dilmetni(QStringLiteral("msgyedekalindi"))
                        .arg(QDir::toNativeSeparators(other), QStringLiteral("Personal.mdb, Corvane.mdb")));
    EXPECT_FALSE(ui::Windows::isLoaded<FrmSave>());
    EXPECT_EQ(mainSetting(mainsettings::backupFolder), other);
    EXPECT_TRUE(QFileInfo::exists(backupCopyPath(other, QStringLiteral("Personal.mdb"))));
    EXPECT_TRUE(QFileInfo::exists(backupCopyPath(other, QStringLiteral("Corvane.mdb"))));
    // The copies are limited to the two files the dialog names, so another database name must have
    // none.
    EXPECT_FALSE(QFileInfo::exists(backupCopyPath(other, QStringLiteral("Smoke.mdb"))));
    EXPECT_TRUE(rsIDCard.isOpen()) << "the databases are open again";
    // An open recordset alone would not prove that the right data is back, so the person added
    // before the backup is sought by name.
    rsIDCard.Seek(QStringLiteral("="), dao::Value(QStringLiteral("Ayşe Kaya")));
    EXPECT_FALSE(rsIDCard.NoMatch());
}

} // namespace
