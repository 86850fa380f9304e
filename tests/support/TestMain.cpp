/*
 * Runs the gtest executable and surrounds each test with fresh folders and registered hooks. Hooks
 * gather in one shared state object, which can happen before main() begins. For each test the
 * listener makes the folders, announces them in the environment and runs the `before` hooks; at
 * the end it runs the `after` hooks and then removes the folders. The folder functions read the
 * same state, so their answers change from test to test.
 */
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The folders live from a test's start to its end, and destroying a QTemporaryDir deletes it from
// disk; the hooks stay for the whole run.
struct PerTestState {
    std::unique_ptr<QTemporaryDir> program;
    std::unique_ptr<QTemporaryDir> settings;
    std::vector<std::pair<std::function<void()>, std::function<void()>>> hooks;
};

// A static inside the function is built on first use, so PerTestHooks objects in other sources can
// register during static initialisation, whatever the order.
PerTestState& state()
{
    static PerTestState instance;
    return instance;
}

// Gives every test its own program and settings folders and runs the registered hooks.
class FreshFoldersListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        state().program = std::make_unique<QTemporaryDir>();
        state().settings = std::make_unique<QTemporaryDir>();
        qputenv("CORVANE_HOME", state().program->path().toUtf8());
        qputenv("CORVANE_CONFIG", state().settings->path().toUtf8());
        for (auto& [before, after] : state().hooks)
            if (before)
                before();
    }

    // Listeners' OnTestEnd runs in reverse order of registration, so this runs before the
    // result printer and a failure added by an `after` hook counts for the ending test.
    void OnTestEnd(const testing::TestInfo&) override
    {
        // Hooks run in the order they were registered, while the test's folders still exist.
        // Either half of a pair may be empty and is then skipped, as calling an empty
        // std::function throws.
        for (auto& [before, after] : state().hooks)
            if (after)
                after();
        state().program.reset();
        state().settings.reset();
    }
};

} // namespace

namespace testsupport {

// Empty outside a test, before the first folders are made and after they are removed.
QString programFolder() { return state().program ? state().program->path() : QString(); }
QString settingsFolder() { return state().settings ? state().settings->path() : QString(); }

QString testSourceFolder()
{
    return qEnvironmentVariable("CORVANE_TEST_DATA", QStringLiteral(CORVANE_TEST_SOURCE_DIR));
}

QProcessEnvironment childTestEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // gtest deals out the tests that pass the filter by position, so a child's single test falls
    // to shard 0; a child that inherited index 1 of 4 would run nothing.
    environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    return environment;
}

void addPerTestHooks(std::function<void()> before, std::function<void()> after)
{
    state().hooks.emplace_back(std::move(before), std::move(after));
}

} // namespace testsupport

int main(int argc, char* argv[])
{
    // Must come before QApplication, which picks its platform plugin when constructed. A platform
    // already chosen from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    // gtest takes ownership of the listener.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshFoldersListener);
    return RUN_ALL_TESTS();
}
