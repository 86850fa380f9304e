#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <functional>

// Every test runs in a fresh program folder and a fresh settings folder, made by the
// shared test main before the test starts and removed after it ends. The folders are
// also announced through CORVANE_HOME and CORVANE_CONFIG.
namespace testsupport {

QString programFolder();   // the folder the program sees as its own (Data/ goes below it)
QString settingsFolder();  // where the per-user settings store writes its INI files

// The folder of the test sources, for fixtures kept beside the tests.
QString testSourceFolder();

// The environment for a copy of this test executable started as a child to run one test:
// this process's, less the share of the tests a sharded run gave this process, which would
// otherwise keep the child from running the test it is asked for.
QProcessEnvironment childTestEnvironment();

// Work to do around every test of the executable: `before` runs after the fresh folders
// are made, `after` when the test's body has ended (it may add failures to the test).
// Register from a static object in a source compiled into the test executable.
void addPerTestHooks(std::function<void()> before, std::function<void()> after);

struct PerTestHooks {
    PerTestHooks(std::function<void()> before, std::function<void()> after)
    {
        addPerTestHooks(std::move(before), std::move(after));
    }
};

} // namespace testsupport
