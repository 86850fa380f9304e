// The start and end shared by the benchmarks that measure the program through its main window
// on a large clinic's data folder: an offscreen application whose settings go to a folder of
// the run, the Turkish interface, the folder built when missing, the main window loaded on it
// (which opens the databases, as the program's start does), the benchmarks, their ratios, and
// the window unloaded again.

#pragma once

#include "BenchFixtures.h"
#include "RatioReporter.h"
#include "mainwindow/FrmMain.h"
#include "platform/settings/Registry.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>

namespace benchfixtures {

struct MainWindowRun {
    // Runs once the main window has loaded, before the benchmarks.
    std::function<void()> prepare;
    // Prints the ratios the benchmarks are read by: by default the program against raw SQLite.
    std::function<void(const RatioReporter&)> report = [](const RatioReporter& reporter) {
        reporter.printRatios("App", "program");
    };
    // A message box would wait for a person: each one is answered as a failure instead, and
    // the failures are listed at the end.
    bool answerDialogs = true;
};

inline int runMainWindowBenchmarks(int argc, char** argv, const ClinicFolder& clinic,
                                   const MainWindowRun& run)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings;
    qputenv("CORVANE_CONFIG", settings.path().toUtf8());
    QApplication app(argc, argv);
    // An installed program has its language stored (at its first start, from the locale).
    registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), QStringLiteral("Language"),
                          QStringLiteral("tr"));
    benchmark::Initialize(&argc, argv);

    ensureClinicFolder(clinic);
    FrmMain& main = ui::Windows::get<FrmMain>();
    if (!main.isLoaded()) {
        std::fprintf(stderr, "The main window did not load on %s\n", qPrintable(clinic.folder));
        return 1;
    }
    if (run.prepare)
        run.prepare();
    if (run.answerDialogs)
        ui::testing::resetForTest();

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (run.answerDialogs)
        for (const QString& failure : ui::testing::takeUnansweredFailures())
            std::fprintf(stderr, "unexpected dialog: %s\n", qPrintable(failure));
    run.report(reporter);
    // The card the benchmarks filled is not offered for saving at the end.
    main.Eskialanmain();
    ui::unload(&main);
    closeDatabases();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchfixtures
