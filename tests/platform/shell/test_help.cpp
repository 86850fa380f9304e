/*
 * Checks how a help file name and a keyword lead to an HTML page in the Help folder under the
 * program folder. helpPage gives the path of the page and openHelp opens it through the recorded
 * shell. The result depends on which pages exist, so each test first creates the ones it needs.
 */
#include "platform/shell/Help.h"
#include "platform/shell/ShellRecorder.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace shell;

namespace {

QString helpPath(const QString& name)
{
    return QDir(testsupport::programFolder()).filePath(u"Help/"_s + name);
}

// Opening for writing is enough to create an empty page, which the file object closes when it goes
// out of scope. The folder has to be made first, because QFile does not create folders.
void makeHelpPage(const QString& name)
{
    QDir(testsupport::programFolder()).mkpath(u"Help"_s);
    QFile file(helpPath(name));
    file.open(QIODevice::WriteOnly);
}

// Gives a name only: no test creates this file, and the pages found for it are HTML files beside
// it.
QString corhelp()
{
    return helpPath(u"Corhelp.hlp"_s);
}

} // namespace

TEST(Help, FolderIsHelpUnderTheProgramFolder)
{
    EXPECT_EQ(helpFolder(), QDir(testsupport::programFolder()).filePath(u"Help"_s));
}

// Without even a contents page the path is empty, and openHelp returns false without calling the
// desktop.
TEST(Help, MissingHelpOpensNothingAndFailsNothing)
{
    EXPECT_EQ(helpPage(corhelp(), u"Muayene"_s), u""_s);
    EXPECT_FALSE(openHelp(corhelp(), u"Muayene"_s));
    EXPECT_TRUE(shell::testing::takeCalls().isEmpty());
}

TEST(Help, KeywordOpensItsPageIgnoringLetterCase)
{
    makeHelpPage(u"index.html"_s);
    makeHelpPage(u"Phycical Exam.html"_s);
    makeHelpPage(u"Gebe Takip.html"_s);
    // The returned path has the letter case of the file, not of the keyword. With index.html
    // present too, this also shows that a matching page goes before the contents.
    EXPECT_EQ(helpPage(corhelp(), u"phycical exam"_s), helpPath(u"Phycical Exam.html"_s));
    EXPECT_EQ(helpPage(corhelp(), u"Gebe Takip"_s), helpPath(u"Gebe Takip.html"_s));

    EXPECT_TRUE(openHelp(corhelp(), u"Phycical Exam"_s));
    const auto calls = shell::testing::takeCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].url.toLocalFile(), helpPath(u"Phycical Exam.html"_s));
}

TEST(Help, KeywordWithoutAPageAndNoKeywordOpenTheContents)
{
    makeHelpPage(u"index.html"_s);
    EXPECT_EQ(helpPage(corhelp(), u"Bul"_s), helpPath(u"index.html"_s));
    EXPECT_EQ(helpPage(helpPath(u"Helpcor.chm"_s), u""_s), helpPath(u"index.html"_s));
    EXPECT_EQ(helpPage(u""_s, u"Bul"_s), helpPath(u"index.html"_s));
    // The windows may build the file name with Windows separators.
    EXPECT_EQ(helpPage(QDir::toNativeSeparators(testsupport::programFolder()) + u"\\Help\\Corhelp.hlp"_s, u""_s),
              helpPath(u"index.html"_s));
}

// A keyword is a language text, not a path: it cannot reach a page outside the help folder.
TEST(Help, KeywordCannotLeaveTheHelpFolder)
{
    // Both pages must really exist: secret.html so that a keyword followed as a path would find
    // it, index.html so that the fallback has a page to give.
    makeHelpPage(u"index.html"_s);
    QFile outside(QDir(testsupport::programFolder()).filePath(u"secret.html"_s));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();
    EXPECT_EQ(helpPage(corhelp(), u"../secret"_s), helpPath(u"index.html"_s));
    EXPECT_EQ(helpPage(corhelp(), u"..\\secret"_s), helpPath(u"index.html"_s));
}
