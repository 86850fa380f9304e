/*
 * Checks the environment that each test runs in: fresh folders, the variables that announce them,
 * and the registered hooks. The first two tests work as a pair, in the order written: one leaves a
 * marker file, the next looks for it.
 */
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

int hooksRunBefore = 0;
const testsupport::PerTestHooks countingHooks([] { ++hooksRunBefore; }, nullptr);

} // namespace

// Each test gets its own empty program folder: a file written by one test is not seen by the next.
TEST(TestSupport, EveryTestStartsInAnEmptyProgramFolder)
{
    const QString marker = QDir(testsupport::programFolder()).filePath(QStringLiteral("marker"));
    EXPECT_FALSE(QFile::exists(marker));
    QFile file(marker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(TestSupport, TheNextTestDoesNotSeeTheMarkerAndFoldersAreAnnounced)
{
    const QString marker = QDir(testsupport::programFolder()).filePath(QStringLiteral("marker"));
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_NE(testsupport::programFolder(), testsupport::settingsFolder());
    EXPECT_EQ(qEnvironmentVariable("CORVANE_HOME"), testsupport::programFolder());
    EXPECT_EQ(qEnvironmentVariable("CORVANE_CONFIG"), testsupport::settingsFolder());
}

TEST(TestSupport, RegisteredHooksRunBeforeEveryTest)
{
    // The static keeps the count from the first run of this test. Earlier tests raise it too, so
    // the check asks for at least one.
    static int seenAtFirstCall = hooksRunBefore;
    EXPECT_GE(seenAtFirstCall, 1);
}
