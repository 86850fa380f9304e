// The growth charts: drawing each reference chart, grid, labels and curves, with a child's 40
// measurements over it, on the chart window's picture box and on a PDF page (each under 30
// ms), and the reference panel.

#include "WindowBench.h"
#include "growth/ChartMeasurements.h"
#include "growth/ReferenceChart.h"
#include "growth/ReferencePanel.h"
#include "platform/print/PictureBox.h"
#include "platform/print/PrinterSurface.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using growth::ChartKind;

// Times chart drawing on two surfaces, a picture box held in memory and a printer writing a PDF.
// The chart benchmarks take the chart kind from their argument, prepare the same synthetic
// measurements before the timed loop, then draw the reference chart first and the measurements
// over it. The panel benchmark redraws one box for changing ages.
constexpr double twipsPerMillimetre = 1440 / 25.4;

// A child's 40 visits, one a fortnight from a month after the birth, growing steadily.
std::vector<QPointF> fortyPoints(ChartKind kind)
{
    const QDate birth(2020, 1, 1);
    std::vector<growth::MeasurementRow> rows;
    for (int visit = 0; visit < 40; ++visit) {
        // Visit 0 falls on day 30 with 4000, 54.0 and 37.0; visit 39 on day 576 with 9850, 77.4
        // and 44.8.
        const QDate day = birth.addDays(30 + 14 * visit);
        rows.push_back({day.toString(QStringLiteral("dd.MM.yyyy")), QString::number(4000 + 150 * visit),
                        QString::number(54 + visit * 0.6, 'f', 1), QString::number(37 + visit * 0.2, 'f', 1)});
    }
    return growth::measurementPoints(kind, birth, rows).points;
}

void BM_Chart_OnThePictureBox(benchmark::State& state)
{
    const auto kind = static_cast<ChartKind>(state.range(0));
    printing::PictureBox box;
    box.SetSizeTwips(150 * twipsPerMillimetre, 110 * twipsPerMillimetre);
    box.SetScaleMode(printing::ScaleMode::Millimeters);
    const std::vector<QPointF> points = fortyPoints(kind);
    for (auto _ : state) {
        growth::drawReferenceChart(box, growth::Sex::Girl, kind);
        growth::drawMeasurements(box, points);
        // Marks the pixels as used; constBits reads them without detaching a copy of the image.
        benchmark::DoNotOptimize(box.image().constBits());
    }
}

void BM_Chart_OnAPdfPage(benchmark::State& state)
{
    const auto kind = static_cast<ChartKind>(state.range(0));
    // Declared before the printer, so the folder is removed only after the printer is destroyed.
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("chart.pdf"));
    printing::PrinterSurface printer(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    const std::vector<QPointF> points = fortyPoints(kind);
    for (auto _ : state) {
        // Set on every pass because each one ends its document with EndDoc, whose cost is timed
        // too.
        printer.SetScaleMode(printing::ScaleMode::Millimeters);
        growth::drawReferenceChart(printer, growth::Sex::Boy, kind);
        growth::drawMeasurements(printer, points);
        if (!printer.EndDoc())
            state.SkipWithError("the PDF could not be written");
    }
}

void BM_ReferencePanel_OnThePictureBox(benchmark::State& state)
{
    printing::PictureBox box;
    box.SetSizeTwips(6000, 1575);
    growth::setUpReferencePanel(box);
    int age = 0;
    for (auto _ : state) {
        growth::drawReferencePanelFor(box, growth::Sex::Girl, age);
        // As 217 is 7 times 31, the ages run 0, 7, ... 210 and start again at 0.
        age = (age + 7) % 217;
        benchmark::DoNotOptimize(box.image().constBits());
    }
}

// Both ends are included, so the arguments 0 to 4 are cast to ChartKind; a kind numbered higher
// would go unmeasured.
BENCHMARK(BM_Chart_OnThePictureBox)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chart_OnAPdfPage)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferencePanel_OnThePictureBox)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Named so that it lives until runAll has returned; a temporary would be destroyed before the
    // benchmarks start.
    const benchfixtures::WindowBenchRun run(argc, argv);
    return benchfixtures::WindowBenchRun::runAll(argc, argv);
}
