// The prescription writer on a catalogue of 20,000 drugs: find-as-you-type in the name box,
// one keystroke at a time (each selects the first matching row and completes the name),
// against the same look-up straight on SQLite; and a prescription page laid out on the
// letterhead and printed to a PDF file. A keystroke should take under 50 ms, a page under
// 100 ms.

#include "RatioReporter.h"
#include "RawSqlite.h"
#include "WindowBench.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseOpening.h"
#include "platform/controls/Label.h"
#include "platform/dao/Transaction.h"
#include "platform/print/PrinterSurface.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/Windows.h"
#include "prescriptions/frmdrug.h"
#include "prescriptions/frmwizarddrug.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

constexpr int drugCount = 20000;

QString drugName(int i)
{
    return QStringLiteral("Drug %1 %2 mg").arg(i, 5, 10, QLatin1Char('0')).arg(10 * (i % 50 + 1));
}

void seedCatalogue()
{
    dao::Transaction work(dbCorvane);
    for (int i = 0; i < drugCount; ++i)
        dbCorvane.Execute(QStringLiteral("INSERT INTO drug (Drog, Dosage, number) VALUES (?, ?, ?)"),
                          {drugName(i), QStringLiteral("1x1"), QStringLiteral("1")});
    work.Commit();
}

// Types a text key by key into the name box and empties it again; the time is per keystroke.
void typeKeystrokes(benchmark::State& state, const char* typed)
{
    frmdrug& writer = ui::Windows::get<frmdrug>();
    const QByteArray keys(typed);
    for (auto _ : state) {
        for (const char key : keys)
            QTest::keyClick(writer.txtilaç, key);
        state.PauseTiming();
        writer.txtilaç->clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * keys.size());
    state.counters["ms_per_key"] = benchmark::Counter(
        double(keys.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The late names of the catalogue: each keystroke walks most of the list.
void BM_Writer_KeystrokeLateName(benchmark::State& state)
{
    typeKeystrokes(state, "drug 199");
}

// A name the catalogue lacks: each keystroke walks the whole list.
void BM_Writer_KeystrokeNoMatch(benchmark::State& state)
{
    typeKeystrokes(state, "xyz");
}

// The same look-up straight on SQLite: the first name at or after the typed prefix.
void BM_Raw_KeystrokeLateName(benchmark::State& state)
{
    benchfixtures::RawConnection raw(QDir(programyolu).filePath(QStringLiteral("Data/Corvane.mdb")));
    sqlite3_stmt* first =
        raw.prepare("SELECT Drog FROM drug WHERE Drog >= ? COLLATE JET ORDER BY Drog LIMIT 1");
    const QByteArray keys("drug 199");
    for (auto _ : state) {
        for (int n = 1; n <= keys.size(); ++n) {
            sqlite3_bind_text(first, 1, keys.constData(), n, SQLITE_TRANSIENT);
            sqlite3_step(first);
            benchmark::DoNotOptimize(sqlite3_column_text(first, 0));
            sqlite3_reset(first);
        }
    }
    sqlite3_finalize(first);
    state.SetItemsProcessed(state.iterations() * keys.size());
}

void BM_Page_PrescriptionToPdf(benchmark::State& state)
{
    frmwizarddrug& wizard = ui::Windows::get<frmwizarddrug>();
    wizard.WizardNo->setText(QStringLiteral("6"));
    wizard.lblisim->setText(QStringLiteral("Ayşe Yılmaz"));
    richtext::RichTextBox& box = *wizard.rtfText;
    box.SetSelIndent(200);
    box.SetSelHangingIndent(200);
    box.SetRightMargin(6000);
    box.SetSelText(QStringLiteral("Rp\n"));
    for (int i = 1; i <= 8; ++i)
        box.SetSelText(QStringLiteral("%1 - %2   2\n    S: 2x1 tok karnına\n").arg(i).arg(drugName(i * 997)));
    const QString file = QDir(programyolu).filePath(QStringLiteral("recete.pdf"));
    printing::PrinterSurface printer(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    for (auto _ : state) {
        wizard.drawOnPrinter(printer);
        if (!printer.EndDoc())
            state.SkipWithError("the PDF could not be written");
    }
}

BENCHMARK(BM_Writer_KeystrokeLateName)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Writer_KeystrokeNoMatch)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Raw_KeystrokeLateName)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Page_PrescriptionToPdf)->Unit(benchmark::kMillisecond)->MinTime(1);

} // namespace

int main(int argc, char** argv)
{
    const benchfixtures::WindowBenchRun run(argc, argv);
    if (!veritabanlariniac())
        std::abort();
    seedCatalogue();
    benchmark::Initialize(&argc, argv);
    benchfixtures::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios("Writer", "writer");
    benchmark::Shutdown();
    return 0;
}
