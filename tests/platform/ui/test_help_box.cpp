/*
 * Checks both outcomes of ShowHelp: a message box when the help page is missing, and a call to the
 * shell when it exists. The shell recorder collects the calls, so a test can compare the address
 * it was given.
 */
#include "platform/shell/ShellRecorder.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Help.h"
#include "platform/ui/MsgBox.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// With no help installed the user is told so, and nothing fails.
TEST(HelpFromWindows, MissingHelpIsShownInAnInformationBox)
{
    ui::setNoHelpText(u"Help is not installed."_s);
    ui::MessageBoxRequest box;
    ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& shown) {
        box = shown;
        return ui::vbOK;
    });
    ui::CommonDialog dialog;
    // Depends on Help/Muayene.html not being in the program folder, since the other test creates
    // that page and expects it to open.
    dialog.HelpFile = QDir(testsupport::programFolder()).filePath(u"Help/Corhelp.hlp"_s);
    dialog.HelpKey = u"Muayene"_s;
    EXPECT_FALSE(dialog.ShowHelp());
    EXPECT_EQ(box.text, u"Help is not installed."_s);
    EXPECT_EQ(box.icon(), ui::vbInformation);
    EXPECT_TRUE(shell::testing::takeCalls().isEmpty());
}

TEST(HelpFromWindows, InstalledHelpOpensTheKeywordPageWithoutABox)
{
    QDir(testsupport::programFolder()).mkpath(u"Help"_s);
    // The page is looked up beside HelpFile under the keyword: Help/Corhelp.hlp with "Muayene"
    // gives Help/Muayene.html. The .hlp file itself is not created here.
    const QString page = QDir(testsupport::programFolder()).filePath(u"Help/Muayene.html"_s);
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    ui::CommonDialog dialog;
    dialog.HelpFile = QDir(testsupport::programFolder()).filePath(u"Help/Corhelp.hlp"_s);
    dialog.HelpKey = u"Muayene"_s;
    EXPECT_TRUE(dialog.ShowHelp());
    const auto calls = shell::testing::takeCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].url.toLocalFile(), page);
}
