// What comes from outside, bounded per item: the editor opening a document of 300 metafile
// pictures each shown 22 inches square (under 2 s), the same with each picture a size of its
// own, and the program's picture loader on an icon file of 65,535 entries (under 1 s). The
// document and the icon are cases of the fuzzing corpus.

#include "WindowBench.h"
#include "data/klasorleriolustur.h"
#include "editor/FrmWrite.h"
#include "platform/print/Picture.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/Windows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <benchmark/benchmark.h>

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

BENCHMARK(BM_Editor_OpenThreeHundredMetafilePictures)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Editor_OpenThreeHundredMetafilePicturesOfOwnSizes)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Picture_LoadIconOf65535Entries)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char** argv)
{
    const benchfixtures::WindowBenchRun run(argc, argv);
    klasorleriolustur();
    return benchfixtures::WindowBenchRun::runAll(argc, argv);
}
