// The start of a benchmark of windows that needs no clinic folder: the offscreen platform
// unless the environment names another, a program folder of its own for the run, and the
// application; then the benchmarks run with the console's report.

#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace benchfixtures {

class WindowBenchRun {
public:
    WindowBenchRun(int& argc, char** argv)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("CORVANE_HOME", folder_.path().toUtf8());
        app_ = std::make_unique<QApplication>(argc, argv);
    }

    // Runs the benchmarks the command line chooses; the exit status of main.
    static int runAll(int& argc, char** argv)
    {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }

private:
    QTemporaryDir folder_;
    std::unique_ptr<QApplication> app_;
};

} // namespace benchfixtures
