// The merge window: OK is offered only for two different folders, and this installation's own
// data folder, reached through a link, is refused with a message.

#include "WindowKitTestSupport.h"
#include "core/MainSettings.h"
#include "lang/dilmetni.h"
#include "platform/ui/Windows.h"
#include "windowkit/frmaddfile.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const MainSettingKey sourceFolder{u"AppPath1", u""};

TEST(MergeWindow, OnFirstUseBothFoldersAreThisInstallationsAndOkIsNotOffered)
{
    saveMainSetting(sourceFolder, QString());
    frmaddfile& window = ui::Windows::get<frmaddfile>();
    EXPECT_EQ(window.Text1->text(), window.Text2->text());
    EXPECT_TRUE(window.Text2->text().endsWith(QStringLiteral("data")));
    EXPECT_FALSE(window.buttamam->isEnabled());
    EXPECT_EQ(window.windowTitle(), dilmetni(QStringLiteral("dosyaekle")));
    ui::unload(&window);
}

TEST(MergeWindow, OkIsOfferedForTwoGivenFoldersThatDiffer)
{
    struct Case {
        const char* source;
        const char* target;
        bool offered;
    };
    const Case cases[] = {
        {"", "/data", false},          {"   ", "/data", false},     {" /data ", "/data", false},
        {"/DATA", "/data", true},      {" /other ", "/data", true}, {"/other", "  ", false},
    };
    frmaddfile& window = ui::Windows::get<frmaddfile>();
    for (const Case& c : cases) {
        window.Text2->setText(QString::fromUtf8(c.target));
        window.Text1->setText(QString::fromUtf8(c.source));
        EXPECT_EQ(window.buttamam->isEnabled(), c.offered) << c.source << " / " << c.target;
    }
    ui::unload(&window);
}

TEST(MergeWindow, ThisInstallationsFolderThroughALinkIsRefused)
{
    frmaddfile& window = ui::Windows::get<frmaddfile>();
    ASSERT_TRUE(QDir().mkpath(window.Text2->text()));
    QTemporaryDir links;
    const QString link = links.filePath(QStringLiteral("other"));
    ASSERT_TRUE(QFile::link(window.Text2->text(), link));
    window.Text1->setText(link);
    ASSERT_TRUE(window.buttamam->isEnabled());
    QString text;
    int style = 0;
    QString title;
    windowkittest::captureMessageBox(text, style, title);
    window.buttamam_Click();
    EXPECT_EQ(text, dilmetni(QStringLiteral("msgmergesamefolder")));
    ui::unload(&window);
}

} // namespace
