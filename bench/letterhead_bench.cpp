// The letterhead of Data/Baslik.rtf at the main window's start and on a printout. The main
// window loaded and shown on the screen (BM_MainWindow_StartWith...) with a letterhead of six
// lines, as clinics write them, and with one of a table of 16,000 rows (1.7 MB, a letterhead
// pasted from a list): each start reads the file afresh, as a new process does (under 1 s with
// the long one). BM_Letterhead_Print... draw the logo and letterhead onto a page as a printout
// does, the file read once and kept.

#include "WindowBench.h"
#include "core/DatabaseHandles.h"
#include "data/DatabaseOpening.h"
#include "data/klasorleriolustur.h"
#include "mainwindow/FrmMain.h"
#include "platform/print/PictureBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "print/Letterhead.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QByteArray shortLetterhead()
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0\\fnil\\fcharset162 Liberation Serif;}}"
                     "\\pard\\qc\\f0\\fs32\\b Dr. Ay\\'fe\\'e7e Y\\'fdlmaz\\b0\\par\\fs20 ";
    for (int line = 0; line < 6; ++line)
        rtf += "Kardiyoloji Uzman\\'fd - Atat\\'fcrk Cad. No: 12 \\'c7ankaya / Ankara\\par ";
    return rtf + "}";
}

QByteArray tableLetterhead(int rows)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0\\fnil\\fcharset162 Liberation Serif;}}"
                     "\\pard\\qc\\f0\\fs32\\b Dr. Ay\\'fe\\'e7e Y\\'fdlmaz\\b0\\par\\fs20\n";
    for (int row = 0; row < rows; ++row)
        rtf += "\\trowd\\cellx1200\\cellx2400\\cellx3600\\pard\\intbl Hasta " + QByteArray::number(row) +
               "\\cell 12.04.1960\\cell Kontrol muayenesi\\cell\\row\n";
    return rtf + "\\pard\\par}";
}

void writeLetterhead(const QByteArray& rtf)
{
    QFile file(dataPath(QStringLiteral("Baslik.rtf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size())
        std::abort();
}

void startMainWindow(benchmark::State& state, const QByteArray& letterhead)
{
    writeLetterhead(letterhead);
    for (auto _ : state) {
        // A new process has read nothing yet.
        forgetReadLetterhead();
        FrmMain& main = ui::Windows::get<FrmMain>();
        main.show();
        while (!main.windowHandle() || !main.windowHandle()->isExposed())
            QApplication::processEvents();
        QApplication::processEvents();
        state.PauseTiming();
        main.Eskialanmain();
        ui::unload(&main);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        closeDatabases();
        state.ResumeTiming();
    }
}

void BM_MainWindow_StartWithShortLetterhead(benchmark::State& state)
{
    startMainWindow(state, shortLetterhead());
}

void BM_MainWindow_StartWithLetterheadOf16000Rows(benchmark::State& state)
{
    startMainWindow(state, tableLetterhead(16000));
}

void printPage(benchmark::State& state, const QByteArray& letterhead)
{
    writeLetterhead(letterhead);
    forgetReadLetterhead();
    printing::PictureBox page;
    page.resize(794, 1123); // A4 at 96 dpi
    for (auto _ : state) {
        page.Cls();
        drawLogoAndLetterhead(page, 600);
        benchmark::DoNotOptimize(page.CurrentY());
    }
}

void BM_Letterhead_PrintShort(benchmark::State& state)
{
    printPage(state, shortLetterhead());
}

void BM_Letterhead_Print16000Rows(benchmark::State& state)
{
    printPage(state, tableLetterhead(16000));
}

BENCHMARK(BM_MainWindow_StartWithShortLetterhead)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_MainWindow_StartWithLetterheadOf16000Rows)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Letterhead_PrintShort)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Letterhead_Print16000Rows)->Unit(benchmark::kMillisecond)->MinTime(1);

} // namespace

int main(int argc, char** argv)
{
    // Settings of the run's own: the start is a workstation's first on this folder, and no
    // folder another run remembered is asked about.
    const QTemporaryDir settings;
    qputenv("CORVANE_CONFIG", settings.path().toUtf8());
    const benchfixtures::WindowBenchRun run(argc, argv);
    klasorleriolustur();
    // A box the start would show waits for nobody: each is answered and listed at the end.
    ui::testing::setAnswering(true);
    const int status = benchfixtures::WindowBenchRun::runAll(argc, argv);
    for (const QString& failure : ui::testing::takeUnansweredFailures())
        std::fprintf(stderr, "unexpected dialog: %s\n", qPrintable(failure));
    return status;
}
