// The program's start on a large clinic's data folder (100,000 persons, a million
// examinations): from the launch of a process to its main window shown, the splash's display
// time left out. Each run starts this executable again as the program (CORVANE_STARTUP_RUN set):
// it makes the application, runs `Main` with the splash not held, reports once the main window
// is on the screen, and closes as a user closes the program when its input ends, so the next
// run starts from a clean exit. Each run has settings of its own (a first start: the language
// from the locale, the window maximised, no password). The data folder is the one of app_paths_bench
// (BENCH_DATA_FOLDER, default /tmp/corvane-bench-app-paths), built once and kept.
//
// BM_Start_LaunchToShown measures from the process's launch; the run's own figure from the
// application's creation to the window shown is printed as "in process". The first paint of
// the splash, the first thing on the screen, is counted as "splash ms" from the launch (the
// median of the runs) and "splash in process ms".

#include "BenchFixtures.h"
#include "app/Main.h"
#include "mainwindow/FrmMain.h"
#include "platform/controls/WidgetFonts.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace {

const char* const runVariable = "CORVANE_STARTUP_RUN";

const benchfixtures::ClinicFolder clinic = [] {
    benchfixtures::ClinicFolder folder;
    folder.folder = qEnvironmentVariable("BENCH_DATA_FOLDER", QStringLiteral("/tmp/corvane-bench-app-paths"));
    folder.examsPerDay = 1000;
    folder.firstDay = QDate(2023, 1, 1);
    folder.specialities = {20, 10, 20, 6, 20, 5, 20, 7};
    return folder;
}();

// Reports the first paint of the splash (the first thing the program puts on the screen), as
// "splash <ms since the start>".
class SplashWatch : public QObject {
public:
    explicit SplashWatch(const QElapsedTimer& sinceStart) : sinceStart_(sinceStart) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!reported_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->objectName() == QLatin1String("Logo")) {
            reported_ = true;
            std::printf("splash %.1f\n", double(sinceStart_.nsecsElapsed()) / 1e6);
            std::fflush(stdout);
        }
        return false;
    }

private:
    const QElapsedTimer& sinceStart_;
    bool reported_ = false;
};

// The program's run: as src/main.cpp, with the splash not held and a report when shown.
int runProgram(int argc, char** argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    controls::useStandInFonts();
    SplashWatch splash(sinceStart);
    app.installEventFilter(&splash);
    // Dialogs are answered as in the tests: the splash is not held, and nothing waits.
    ui::testing::setAnswering(true);
    Main();
    FrmMain* main = ui::Windows::find<FrmMain>();
    if (!main || !main->isVisible()) {
        std::printf("failed\n");
        return 1;
    }
    while (!main->windowHandle() || !main->windowHandle()->isExposed())
        QCoreApplication::processEvents();
    std::printf("shown %.1f\n", double(sinceStart.nsecsElapsed()) / 1e6);
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    ui::unload(main);
    return 0;
}

void BM_Start_LaunchToShown(benchmark::State& state)
{
    double inProcess = 0;
    double splashInProcess = 0;
    std::vector<double> splashes;
    for (auto _ : state) {
        QTemporaryDir settings;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(runVariable), QStringLiteral("1"));
        environment.insert(QStringLiteral("CORVANE_HOME"), clinic.folder);
        environment.insert(QStringLiteral("CORVANE_CONFIG"), settings.path());
        QProcess run;
        run.setProcessEnvironment(environment);
        QElapsedTimer launch;
        launch.start();
        run.start(QCoreApplication::applicationFilePath(), {});
        QByteArray reported;
        double splashFromLaunch = -1;
        while (!reported.contains("shown ") && !reported.contains("failed") && run.waitForReadyRead(60000)) {
            reported += run.readAll();
            if (splashFromLaunch < 0 && reported.contains("splash "))
                splashFromLaunch = double(launch.nsecsElapsed()) / 1e6;
        }
        const double elapsed = double(launch.nsecsElapsed()) / 1e9;
        // The lines the run reported: the splash's first paint, then the main window shown.
        const QList<QByteArray> lines = reported.split('\n');
        if (lines.size() < 2 || !lines[0].startsWith("splash ") || !lines[1].startsWith("shown ")) {
            state.SkipWithError("the main window was not shown");
            run.kill();
            run.waitForFinished();
            break;
        }
        inProcess = lines[1].mid(6).trimmed().toDouble();
        splashInProcess = lines[0].mid(7).trimmed().toDouble();
        splashes.push_back(splashFromLaunch);
        std::fprintf(stderr, "run: %.1f ms from launch, %.1f ms in process; splash at %.1f ms from launch, %.1f ms in process\n",
                     elapsed * 1000, inProcess, splashFromLaunch, splashInProcess);
        state.SetIterationTime(elapsed);
        run.closeWriteChannel();
        run.waitForFinished(60000);
    }
    state.counters["in process ms"] = inProcess;
    state.counters["splash in process ms"] = splashInProcess;
    // The splash's median time from the launch, the figure it must stay under.
    if (!splashes.empty()) {
        std::sort(splashes.begin(), splashes.end());
        state.counters["splash ms"] = splashes[splashes.size() / 2];
    }
}

BENCHMARK(BM_Start_LaunchToShown)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsSet(runVariable))
        return runProgram(argc, argv);
    QTemporaryDir settings;
    qputenv("CORVANE_CONFIG", settings.path().toUtf8());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchfixtures::ensureClinicFolder(clinic);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
