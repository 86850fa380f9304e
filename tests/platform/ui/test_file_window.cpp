// The Open and Save window of the common dialog, as a person uses it with the keyboard: a
// folder holding a document named in Windows-1254 ("Hasta_Ş.rtf" from an older system, the
// byte DE) lists it with a replacement mark and hands it back by its bytes; the filter leaves
// out other kinds; a folder typed opens; a missing file is refused and an existing one is not
// replaced unasked.

#include "platform/files/NativeNames.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/FileWindow.h"
#include "platform/ui/MsgBox.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace filewindow {

void makeFile(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path.constData();
    ::close(fd);
}

struct Folder {
    QTemporaryDir dir;
    QByteArray bytes = QFile::encodeName(dir.path());
    Folder()
    {
        makeFile(bytes + "/Hasta_\xDE.rtf");
        makeFile(bytes + "/dosya.rtf");
        makeFile(bytes + "/Not.txt");
        ::mkdir((bytes + "/Eski").constData(), 0755);
        makeFile(bytes + "/Eski/Arsiv.rtf");
    }
};

QStringList listed(const ui::FileWindow& window)
{
    QStringList names;
    for (int row = 0; row < window.entries->count(); ++row)
        names << window.entries->item(row)->text();
    return names;
}

} // namespace filewindow

using namespace filewindow;

TEST(FileWindow, ANameInAnotherSystemsEncodingIsListedAndChosenByItsBytes)
{
    Folder folder;
    ui::CommonDialog dialog;
    dialog.InitDir = folder.dir.path();
    dialog.Filter = u"Belgeler|*.rtf|Hepsi|*.*"_s;
    dialog.Flags = ui::CommonDialog::FileMustExist;
    QStringList shown;
    QStringList allShown;
    ui::testing::answerModal<ui::FileWindow>([&](ui::FileWindow& window) {
        shown = listed(window);
        // Every kind of file, then back to the documents.
        window.filterBox->setFocus();
        QTest::keyClick(window.filterBox, Qt::Key_Down);
        allShown = listed(window);
        QTest::keyClick(window.filterBox, Qt::Key_Up);
        window.entries->setFocus();
        QTest::keyClick(window.entries, Qt::Key_Home);
        for (int step = 0; step < 5 && window.entries->currentItem()->text() != u"Hasta_\uFFFD.rtf"_s; ++step)
            QTest::keyClick(window.entries, Qt::Key_Down);
        EXPECT_EQ(window.nameBox->text(), u"Hasta_\uFFFD.rtf"_s);
        QTest::keyClick(window.entries, Qt::Key_Return);
    });
    ASSERT_TRUE(dialog.ShowOpen());
    EXPECT_EQ(shown, (QStringList{u"Eski"_s, u"dosya.rtf"_s, u"Hasta_\uFFFD.rtf"_s}));
    EXPECT_EQ(allShown, (QStringList{u"Eski"_s, u"dosya.rtf"_s, u"Hasta_\uFFFD.rtf"_s, u"Not.txt"_s}));
    EXPECT_EQ(files::nativePath(dialog.FileName), folder.bytes + "/Hasta_\xDE.rtf");
    EXPECT_EQ(files::shownPath(dialog.FileTitle), u"Hasta_\uFFFD.rtf"_s);
    EXPECT_EQ(dialog.FilterIndex, 1);
    QFile file;
    EXPECT_TRUE(files::openFile(file, dialog.FileName, QIODevice::ReadOnly));
}

// Typing: a folder's name opens it, a missing file is refused with a box (the window stays),
// a file of the folder is chosen; Save asks before replacing, and No keeps the window, whose
// Esc then cancels.
TEST(FileWindow, TypedNamesOpenFoldersAndMissingOrExistingFilesAreAskedAbout)
{
    Folder folder;
    ui::CommonDialog dialog;
    dialog.InitDir = folder.dir.path();
    dialog.Filter = u"Belgeler|*.rtf"_s;
    dialog.Flags = ui::CommonDialog::FileMustExist;
    QString refused;
    ui::testing::answerModal<ui::FileWindow>([&](ui::FileWindow& window) {
        window.nameBox->setFocus();
        QTest::keyClicks(window.nameBox, u"Eski"_s);
        QTest::keyClick(window.nameBox, Qt::Key_Return);
        EXPECT_EQ(listed(window), QStringList{u"Arsiv.rtf"_s});
        EXPECT_TRUE(window.nameBox->text().isEmpty());
        ui::testing::answerMessageBox([&refused](const ui::MessageBoxRequest& box) {
            refused = box.text;
            return ui::vbOK;
        });
        QTest::keyClicks(window.nameBox, u"Yok.rtf"_s);
        QTest::keyClick(window.nameBox, Qt::Key_Return);
        EXPECT_TRUE(window.isVisible());
        window.nameBox->clear();
        QTest::keyClicks(window.nameBox, u"Arsiv.rtf"_s);
        QTest::keyClick(window.nameBox, Qt::Key_Return);
    });
    ASSERT_TRUE(dialog.ShowOpen());
    EXPECT_TRUE(refused.contains(u"Yok.rtf"_s)) << refused.toStdString();
    EXPECT_EQ(files::nativePath(dialog.FileName), folder.bytes + "/Eski/Arsiv.rtf");

    ui::CommonDialog save;
    save.InitDir = folder.dir.path();
    save.Filter = u"Belgeler|*.rtf"_s;
    save.Flags = ui::CommonDialog::OverwritePrompt;
    save.FileName = u"dosya.rtf"_s;
    int asked = 0;
    ui::testing::answerModal<ui::FileWindow>([&](ui::FileWindow& window) {
        EXPECT_EQ(window.nameBox->text(), u"dosya.rtf"_s);
        ui::testing::answerMessageBox([&asked](const ui::MessageBoxRequest&) {
            ++asked;
            return ui::vbNo;
        });
        QTest::keyClick(window.nameBox, Qt::Key_Return);
        EXPECT_TRUE(window.isVisible());
        QTest::keyClick(window.nameBox, Qt::Key_Escape);
    });
    EXPECT_FALSE(save.ShowSave());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(save.FileName, u"dosya.rtf"_s) << "a cancelled dialog keeps its values";
}
