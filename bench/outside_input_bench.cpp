// What comes from outside, bounded per item: the editor opening a document of 300 metafile
// pictures each shown 22 inches square (under 2 s), the same with each picture a size of its
// own, and the program's picture loader on an icon file of 65,535 entries (under 1 s). The
// document and the icon are cases of the fuzzing corpus.
//
// A long table (3 columns, 1,000 to 100,000 rows, 110 bytes a row): the rich-text reader
// (BM_Reader_TableRows) against the floor of Qt itself making the same table with its cells'
// text (BM_Qt_TableRows), wall and processor time; the editor opening it, laid out as shown
// (BM_Editor_OpenTableRows); and the processor time the idle editor spends in the 2 s after a
// table of 8,000 rows was pasted (BM_Editor_IdleAfterPastedTable, "cpu share" of one core).

#include "WindowBench.h"
#include "data/klasorleriolustur.h"
#include "editor/FrmWrite.h"
#include "platform/print/Picture.h"
#include "RatioReporter.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RtfReader.h"
#include "platform/ui/Windows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

QString corpusFile(const char* name)
{
    return QStringLiteral(CORVANE_FUZZ_CORPUS "/") + QString::fromLatin1(name);
}

void BM_Editor_OpenThreeHundredMetafilePictures(benchmark::State& state)
{
    FrmWrite& editor = ui::Windows::get<FrmWrite>();
    editor.show();
    const QString file = corpusFile("rtf/metafile-pictures-300.rtf");
    for (auto _ : state) {
        editor.openFile(file);
        // Shown as the user sees it: the document laid out in the box.
        QApplication::processEvents();
        benchmark::DoNotOptimize(editor.rtfText->document()->pageCount());
    }
}

// The same with each picture a size of its own: a placeholder drawn for each.
void BM_Editor_OpenThreeHundredMetafilePicturesOfOwnSizes(benchmark::State& state)
{
    FrmWrite& editor = ui::Windows::get<FrmWrite>();
    editor.show();
    QByteArray rtf = "{\\rtf1 ";
    for (int i = 0; i < 300; ++i)
        rtf += "{\\pict\\wmetafile8\\picwgoal" + QByteArray::number(31680 - i * 97) + "\\pichgoal" +
               QByteArray::number(30000 - i * 89) + " 0100090000032200}";
    rtf += "\\par}";
    const QString file = QDir(QDir::tempPath()).filePath(QStringLiteral("own-sizes.rtf"));
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(rtf);
    out.close();
    for (auto _ : state) {
        editor.openFile(file);
        QApplication::processEvents();
        benchmark::DoNotOptimize(editor.rtfText->document()->pageCount());
    }
}

void BM_Picture_LoadIconOf65535Entries(benchmark::State& state)
{
    const QString file = corpusFile("picture/icon-65535-entries.ico");
    for (auto _ : state)
        benchmark::DoNotOptimize(printing::Picture::Load(file).Width());
}

QString cellText(int row, int column)
{
    switch (column) {
    case 0:
        return QStringLiteral("Hasta %1").arg(row);
    case 1:
        return QStringLiteral("12.04.1960");
    default:
        return QStringLiteral("Kontrol muayenesi");
    }
}

// A document of one table of `rows` rows of three cells, each row as word processors write it.
QByteArray tableDocument(int rows)
{
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 Liste\\par\n";
    for (int row = 0; row < rows; ++row) {
        rtf += "\\trowd\\cellx3000\\cellx6000\\cellx9000";
        for (int column = 0; column < 3; ++column)
            rtf += "\\pard\\intbl " + cellText(row, column).toLatin1() + "\\cell";
        rtf += "\\row\n";
    }
    rtf += "\\pard Son\\par}";
    return rtf;
}

QString writeTableDocument(int rows)
{
    const QString file = QDir(QDir::tempPath()).filePath(QStringLiteral("table-%1.rtf").arg(rows));
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(tableDocument(rows));
    return file;
}

void BM_Reader_TableRows(benchmark::State& state)
{
    const QByteArray rtf = tableDocument(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(richtext::RtfReader::read(rtf).document->characterCount());
    state.SetBytesProcessed(state.iterations() * rtf.size());
}

// The floor: Qt makes the table whole and puts each cell's text in, one edit.
void BM_Qt_TableRows(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        QTextDocument document;
        document.setUndoRedoEnabled(false);
        QTextCursor cursor(&document);
        cursor.beginEditBlock();
        cursor.insertText(QStringLiteral("Liste"));
        cursor.insertBlock();
        QTextTable* table = cursor.insertTable(rows, 3);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < 3; ++column)
                table->cellAt(row, column).firstCursorPosition().insertText(cellText(row, column));
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("Son"));
        cursor.endEditBlock();
        benchmark::DoNotOptimize(document.characterCount());
    }
}

void BM_Editor_OpenTableRows(benchmark::State& state)
{
    FrmWrite& editor = ui::Windows::get<FrmWrite>();
    editor.show();
    const QString file = writeTableDocument(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        editor.openFile(file);
        QApplication::processEvents();
        benchmark::DoNotOptimize(editor.rtfText->document()->characterCount());
    }
}

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// A table of 8,000 rows pasted into the editor's text, then 2 s of the editor left alone: the
// processor time it spends meanwhile, as a share of one core.
void BM_Editor_IdleAfterPastedTable(benchmark::State& state)
{
    FrmWrite& editor = ui::Windows::get<FrmWrite>();
    editor.show();
    const QString rtf = QString::fromLatin1(tableDocument(8000));
    double share = 0;
    for (auto _ : state) {
        editor.rtfText->SetText(QStringLiteral("Önce sonra"));
        editor.rtfText->Select(5, 0);
        editor.rtfText->SetSelRTF(rtf);
        QApplication::processEvents();
        const double cpuBefore = processSeconds();
        QElapsedTimer idle;
        idle.start();
        // The event loop as the program runs it, waiting for what comes.
        QEventLoop loop;
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        share = (processSeconds() - cpuBefore) / (double(idle.nsecsElapsed()) / 1e9);
    }
    state.counters["cpu share"] = share;
}

BENCHMARK(BM_Reader_TableRows)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Qt_TableRows)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Editor_OpenTableRows)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Editor_IdleAfterPastedTable)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Editor_OpenThreeHundredMetafilePictures)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Editor_OpenThreeHundredMetafilePicturesOfOwnSizes)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Picture_LoadIconOf65535Entries)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char** argv)
{
    const benchfixtures::WindowBenchRun run(argc, argv);
    klasorleriolustur();
    benchmark::Initialize(&argc, argv);
    benchfixtures::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios("Reader", "reader ms", "Qt", "Qt floor ms");
    benchmark::Shutdown();
    return 0;
}
