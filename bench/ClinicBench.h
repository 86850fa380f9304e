// The start and end shared by the benchmarks that measure the program on a large clinic's
// data folder: an application whose settings go to a folder of the run, the Turkish interface
// stored as an installed program has it, the folder built when missing, the data opened, the
// benchmarks with their ratios printed, and the data closed again. What the run opens (the
// databases alone, or the main window, which opens them as the program's start does) is the
// caller's to say.

#pragma once

#include "BenchFixtures.h"
#include "RatioReporter.h"
#include "platform/settings/Registry.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>

namespace benchfixtures {

// The ratios most benchmarks are read by: the program against raw SQLite.
inline void printProgramRatios(const RatioReporter& reporter)
{
    reporter.printRatios("App", "program");
}

struct ClinicRun {
    // Runs once the data is open, before the benchmarks.
    std::function<void()> prepare;
    // Prints the ratios the benchmarks are read by.
    std::function<void(const RatioReporter&)> report = printProgramRatios;
};

// What a run opens on the built folder before the benchmarks, and closes after them.
struct ClinicOpening {
    // False when the data did not open; the run then ends with a failure.
    std::function<bool()> open = [] { return veritabanlariniac(); };
    std::function<void()> close = [] { closeDatabases(); };
};

// `Application` is QCoreApplication for the data layer alone, QApplication where windows are
// measured.
template <class Application>
int runClinicBenchmarks(int argc, char** argv, const ClinicFolder& clinic, const ClinicRun& run,
                        const ClinicOpening& opening = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's settings go to a folder of this run, never the user's.
    QTemporaryDir settings;
    qputenv("CORVANE_CONFIG", settings.path().toUtf8());
    Application app(argc, argv);
    // An installed program has its language stored (at its first start, from the locale).
    registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), QStringLiteral("Language"),
                          QStringLiteral("tr"));
    benchmark::Initialize(&argc, argv);

    ensureClinicFolder(clinic);
    if (!opening.open()) {
        std::fprintf(stderr, "The data did not open on %s\n", qPrintable(clinic.folder));
        return 1;
    }
    if (run.prepare)
        run.prepare();

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    run.report(reporter);
    opening.close();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchfixtures
