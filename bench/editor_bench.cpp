// The document editor on documents of 5, 50 and 500 pages (text in several fonts, lists, tables,
// tab stops): opening and saving the fifty pages (under 300 ms each), and a keystroke in the
// middle of each size as the user waits for it: the key pressed and released on the document
// box, everything the window does after it, and the event loop run until the box has painted
// (goal: under 5 ms at 500 pages). What the event loop does when idle runs between keys,
// outside the timing.
//
//   BM_Editor_Keystroke/<pages>  the editor
//   BM_Floor_Keystroke/<pages>   the same key in a bare QTextEdit holding a copy of the same
//                                document, shown at the same size: what typing in Qt costs
//   BM_Raw_Keystroke/<pages>     the letter inserted into a copy of the document alone, with no
//                                window
//
// At the end each keystroke is printed beside its floor and its raw insert, and the growth from
// each size to the next (x10 pages).

#include "PaintWait.h"
#include "RatioReporter.h"
#include "WindowBench.h"
#include "core/ProgramVariables.h"
#include "data/klasorleriolustur.h"
#include "editor/FrmWrite.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/Windows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

using benchfixtures::PaintWatch;
using benchfixtures::runIdleWork;
using benchfixtures::untilPainted;

// Pages of A4 at 12 points, thirty paragraphs each: every tenth paragraph a list item, a small
// table every fifty.
QByteArray pagesOfText(int pages)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0\\fnil\\fcharset162 Liberation Serif;}"
                     "{\\f1\\fnil\\fcharset162 Liberation Sans;}}{\\colortbl;\\red200\\green0\\blue0;}"
                     "{\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}\\listid1}}"
                     "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}"
                     "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\r\n";
    for (int i = 1; i <= 30 * pages; ++i) {
        if (i % 50 == 0)
            rtf +=
                "\\trowd\\cellx3000\\cellx6000\\pard\\intbl Hasta\\cell\\pard\\intbl Tan\\'fd\\cell\\row\r\n";
        rtf += i % 10 == 0 ? "\\pard\\ls1\\li720\\fi-360 " : "\\pard\\tx2880\\sl276\\slmult1 ";
        rtf += "\\f0\\fs24 Paragraf " + QByteArray::number(i) +
               " {\\b kal\\'fdn} {\\i e\\'f0ik} {\\cf1\\f1 renkli} hasta \\'f6yk\\'fcs\\'fc ve muayene "
               "bulgular\\'fd\\tab sol ventrik\\'fcl duvar hareketleri normal.\\par\r\n";
    }
    return rtf + "}";
}

QString documentFile(int pages)
{
    static std::map<int, QString> paths;
    QString& path = paths[pages];
    if (path.isEmpty()) {
        path = QDir(programyolu).filePath(QStringLiteral("Documents/sayfa%1.rtf").arg(pages));
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(pagesOfText(pages));
    }
    return path;
}

void BM_Editor_OpenFiftyPages(benchmark::State& state)
{
    FrmWrite& editor = ui::Windows::get<FrmWrite>();
    const QString file = documentFile(50);
    for (auto _ : state)
        if (!editor.openFile(file))
            state.SkipWithError("the document could not be opened");
    state.counters["paragraphs"] = editor.rtfText->document()->blockCount();
}

void BM_Editor_SaveFiftyPages(benchmark::State& state)
{
    FrmWrite& editor = ui::Windows::get<FrmWrite>();
    editor.openFile(documentFile(50));
    const QString copy = QDir(programyolu).filePath(QStringLiteral("Documents/kopya.rtf"));
    editor.dosyaadı->setText(copy);
    for (auto _ : state) {
        // A change, so that Save has something to write.
        editor.rtfText->SetSelText(QStringLiteral("x"));
        editor.mnukaydet_Click();
    }
}

constexpr QSize windowSize{900, 700};

// Presses and releases "a" in the box, as the keyboard does, and runs the event loop as it runs
// after a keystroke until the box's viewport has painted.
bool typeKey(QWidget& box, const QWidget& viewport, PaintWatch& watch)
{
    watch.forget();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&box, &release);
    return untilPainted(watch, {&viewport});
}

void typeInto(benchmark::State& state, QWidget& box, QWidget& viewport)
{
    PaintWatch watch;
    watch.watch(viewport);
    runIdleWork();
    for (auto _ : state) {
        if (!typeKey(box, viewport, watch))
            state.SkipWithError("the keystroke was not painted");
        state.PauseTiming();
        runIdleWork();
        state.ResumeTiming();
    }
}

void BM_Editor_Keystroke(benchmark::State& state)
{
    FrmWrite& editor = ui::Windows::get<FrmWrite>();
    editor.resize(windowSize);
    editor.show();
    if (!editor.openFile(documentFile(int(state.range(0))))) {
        state.SkipWithError("the document could not be opened");
        return;
    }
    editor.rtfText->setFocus();
    editor.rtfText->Select(int(editor.rtfText->Text().size() / 2), 0);
    typeInto(state, *editor.rtfText, *editor.rtfText->viewport());
    state.counters["paragraphs"] = editor.rtfText->document()->blockCount();
}

// A copy of the editor's document for a size, read as the editor reads it.
std::unique_ptr<QTextDocument> documentCopy(int pages)
{
    FrmWrite& editor = ui::Windows::get<FrmWrite>();
    editor.openFile(documentFile(pages));
    return std::unique_ptr<QTextDocument>(editor.rtfText->document()->clone());
}

void BM_Floor_Keystroke(benchmark::State& state)
{
    const std::unique_ptr<QTextDocument> copy = documentCopy(int(state.range(0)));
    QTextEdit box;
    box.setDocument(copy.get());
    box.resize(windowSize);
    box.show();
    box.setFocus();
    QTextCursor middle(copy.get());
    middle.setPosition(copy->characterCount() / 2);
    box.setTextCursor(middle);
    typeInto(state, box, *box.viewport());
    box.setDocument(nullptr);
}

void BM_Raw_Keystroke(benchmark::State& state)
{
    const std::unique_ptr<QTextDocument> copy = documentCopy(int(state.range(0)));
    QTextCursor cursor(copy.get());
    cursor.setPosition(copy->characterCount() / 2);
    for (auto _ : state)
        cursor.insertText(QStringLiteral("a"));
}

BENCHMARK(BM_Editor_OpenFiftyPages)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Editor_SaveFiftyPages)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Editor_Keystroke)->Unit(benchmark::kMillisecond)->Arg(5)->Arg(50)->Arg(500)->Iterations(200);
BENCHMARK(BM_Floor_Keystroke)->Unit(benchmark::kMillisecond)->Arg(5)->Arg(50)->Arg(500)->Iterations(200);
BENCHMARK(BM_Raw_Keystroke)->Unit(benchmark::kMillisecond)->Arg(5)->Arg(50)->Arg(500)->Iterations(2000);

// Each keystroke's growth from one size to the next.
void printGrowth(const benchfixtures::RatioReporter& reporter)
{
    const auto times = reporter.timesByName();
    std::printf("\n%-24s %10s %10s %8s %10s %10s %8s\n", "growth x10 pages", "wall then", "wall now", "growth",
                "cpu then", "cpu now", "growth");
    for (const char* side : {"Editor", "Floor", "Raw"})
        for (const auto& [from, to] : {std::pair{5, 50}, std::pair{50, 500}}) {
            const std::string name = std::string("BM_") + side + "_Keystroke/";
            const auto then = times.find(name + std::to_string(from));
            const auto now = times.find(name + std::to_string(to));
            if (then == times.end() || now == times.end())
                continue;
            const std::string step = std::string(side) + " " + std::to_string(from) + "->" + std::to_string(to);
            std::printf("%-24s %10.3f %10.3f %8.2f %10.3f %10.3f %8.2f\n", step.c_str(), then->second.first,
                        now->second.first, now->second.first / then->second.first, then->second.second,
                        now->second.second, now->second.second / then->second.second);
        }
}

} // namespace

int main(int argc, char** argv)
{
    const benchfixtures::WindowBenchRun run(argc, argv);
    klasorleriolustur();
    benchmark::Initialize(&argc, argv);
    benchfixtures::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios("Editor", "editor", "Floor", "Qt floor");
    reporter.printRatios("Editor", "editor", "Raw", "raw insert");
    printGrowth(reporter);
    benchmark::Shutdown();
    return 0;
}
