#include "platform/files/ProgramFolder.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ProgramFolder, TheEnvironmentNamesTheFolderAtEveryCall)
{
    EXPECT_EQ(files::programFolder(), QDir::cleanPath(testsupport::programFolder()));
    qputenv("CORVANE_HOME", "/srv/clinic/");
    EXPECT_EQ(files::programFolder(), QStringLiteral("/srv/clinic"));
    qunsetenv("CORVANE_HOME");
    EXPECT_EQ(files::programFolder(), QCoreApplication::applicationDirPath());
}

TEST(ProgramFolder, PathsAreJoinedWithoutDoubledSeparators)
{
    qputenv("CORVANE_HOME", "/srv/clinic/");
    EXPECT_EQ(files::programPath({QStringLiteral("Data"), QStringLiteral("setting.dat")}),
              QStringLiteral("/srv/clinic/Data/setting.dat"));
    EXPECT_EQ(files::programPath({QStringLiteral("Documents/Diseases")}),
              QStringLiteral("/srv/clinic/Documents/Diseases"));
    EXPECT_EQ(files::programPath({}), QStringLiteral("/srv/clinic"));
    qputenv("CORVANE_HOME", "/");
    EXPECT_EQ(files::programPath({QStringLiteral("Data"), QStringLiteral("net.dat")}),
              QStringLiteral("/Data/net.dat"));
    EXPECT_EQ(files::joinPath(QStringLiteral("/a/b/"), {QStringLiteral("c"), QStringLiteral("d.txt")}),
              QStringLiteral("/a/b/c/d.txt"));
}

TEST(ProgramFolder, PartsJoinAsFolderPathsDo)
{
    const struct {
        QString folder;
        QStringList parts;
        QString joined;
    } cases[] = {
        {u"/a"_s, {u"/etc/x"_s}, u"/etc/x"_s},     // an absolute part starts afresh
        {QString(), {u"a"_s, u"b"_s}, u"a/b"_s},    // no folder: relative to the current one
        {u"/a"_s, {QString(), u"b"_s}, u"/a/b"_s}, // an empty part adds nothing
        {u"/a/b"_s, {u"../c"_s}, u"/a/c"_s},       // the result is cleaned
        {u"/a/./b"_s, {}, u"/a/b"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files::joinPath(c.folder, c.parts), c.joined) << c.folder.toStdString();
}

} // namespace
