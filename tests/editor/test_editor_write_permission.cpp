// A document this account may not write is told with the file or folder it may not write, its
// owner, group and mode and the set-up for several accounts, not as a full disk, with the
// system's own words after it.

#include "EditorFixture.h"
#include "editor/DocumentEditor.h"
#include "editor/FrmWrite.h"
#include "lang/dilmetni.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using editortest::EditorTest;
using editortest::loadEditor;
using editortest::typeText;

namespace {

// Works as another account from here to its end: as root, wholly as "nobody" (the system refuses
// its writes and says so to it), given back afterwards; as any other account, as itself.
class AsAnotherAccount {
public:
    AsAnotherAccount()
    {
        if (::geteuid() == 0)
            switched_ = ::setresuid(65534, 65534, 0) == 0;
    }
    ~AsAnotherAccount()
    {
        if (switched_) {
            EXPECT_EQ(::setresuid(0, 0, 0), 0);
        }
    }

private:
    bool switched_ = false;
};

using EditorWritePermission = EditorTest;

TEST_F(EditorWritePermission, ASaveIntoAFolderThisAccountMayNotWriteNamesItsOwnerGroupAndMode)
{
    FrmWrite& editor = loadEditor();
    typeText(editor, u"taslak"_s);
    const QString folder = documentsFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    // The test's own folders reached by the other account; the documents folder not written by it.
    for (const QString& above : {QDir(folder).filePath(u".."_s), folder})
        ASSERT_EQ(::chmod(QFile::encodeName(QDir::cleanPath(above)).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    // The settings it keeps as it saves (the folder last saved in) stay its own to write.
    const QString settings = testsupport::settingsFolder();
    ASSERT_EQ(::chmod(QFile::encodeName(settings).constData(), 0777), 0);
    for (const QString& name : QDir(settings).entryList(QDir::Files))
        ::chmod(QFile::encodeName(QDir(settings).filePath(name)).constData(), 0666);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    const passwd* owner = ::getpwuid(info.st_uid);
    const group* named = ::getgrgid(info.st_gid);
    const QString path = QDir(folder).filePath(u"mektup.rtf"_s);
    ui::testing::answerFileDialog(path);
    QString shown;
    ui::testing::answerMessageBox([&shown](const ui::MessageBoxRequest& box) {
        shown = box.text;
        return ui::vbOK;
    });
    {
        const AsAnotherAccount other;
        editor.mnufarklıkaydet_Click();
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_TRUE(shown.startsWith(dilmetni(u"msgyazmaizniyok"_s).section(u'%', 0, 0))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(folder))) << shown.toStdString();
    EXPECT_TRUE(
        shown.contains(owner ? QString::fromLocal8Bit(owner->pw_name) : QString::number(info.st_uid)));
    EXPECT_TRUE(
        shown.contains(named ? QString::fromLocal8Bit(named->gr_name) : QString::number(info.st_gid)));
    EXPECT_TRUE(shown.contains(u"0555"_s)) << shown.toStdString();
    EXPECT_FALSE(shown.contains(dilmetni(u"msgdosyayazilamiyor"_s))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(u')')) << "the system's words come last, in parentheses";
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
