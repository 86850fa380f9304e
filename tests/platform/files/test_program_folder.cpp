#include "platform/files/ProgramFolder.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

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

} // namespace
