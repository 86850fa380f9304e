#include "platform/shell/Help.h"
#include "platform/shell/ShellRecorder.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace shell;

namespace {

QString helpPath(const QString& name)
{
    return QDir(testsupport::programFolder()).filePath("Help/" + name);
}

void makeHelpPage(const QString& name)
{
    QDir(testsupport::programFolder()).mkpath("Help");
    QFile file(helpPath(name));
    file.open(QIODevice::WriteOnly);
}

QString corhelp()
{
    return helpPath("Corhelp.hlp");
}

} // namespace

TEST(Help, FolderIsHelpUnderTheProgramFolder)
{
    EXPECT_EQ(helpFolder(), QDir(testsupport::programFolder()).filePath("Help"));
}

TEST(Help, MissingHelpOpensNothingAndFailsNothing)
{
    EXPECT_EQ(helpPage(corhelp(), "Muayene"), "");
    EXPECT_FALSE(openHelp(corhelp(), "Muayene"));
    EXPECT_TRUE(shell::testing::takeCalls().isEmpty());
}

TEST(Help, KeywordOpensItsPageIgnoringLetterCase)
{
    makeHelpPage("index.html");
    makeHelpPage("Phycical Exam.html");
    makeHelpPage("Gebe Takip.html");
    EXPECT_EQ(helpPage(corhelp(), "phycical exam"), helpPath("Phycical Exam.html"));
    EXPECT_EQ(helpPage(corhelp(), "Gebe Takip"), helpPath("Gebe Takip.html"));

    EXPECT_TRUE(openHelp(corhelp(), "Phycical Exam"));
    const auto calls = shell::testing::takeCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].url.toLocalFile(), helpPath("Phycical Exam.html"));
}

TEST(Help, KeywordWithoutAPageAndNoKeywordOpenTheContents)
{
    makeHelpPage("index.html");
    EXPECT_EQ(helpPage(corhelp(), "Bul"), helpPath("index.html"));
    EXPECT_EQ(helpPage(helpPath("Helpcor.chm"), ""), helpPath("index.html"));
    EXPECT_EQ(helpPage("", "Bul"), helpPath("index.html"));
    // The windows may build the file name with Windows separators.
    EXPECT_EQ(helpPage(QDir::toNativeSeparators(testsupport::programFolder()) + "\\Help\\Corhelp.hlp", ""),
              helpPath("index.html"));
}

// A keyword is a language text, not a path: it cannot reach a page outside the help folder.
TEST(Help, KeywordCannotLeaveTheHelpFolder)
{
    makeHelpPage("index.html");
    QFile outside(QDir(testsupport::programFolder()).filePath("secret.html"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();
    EXPECT_EQ(helpPage(corhelp(), "../secret"), helpPath("index.html"));
    EXPECT_EQ(helpPage(corhelp(), "..\\secret"), helpPath("index.html"));
}
