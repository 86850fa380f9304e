// The document editor on a document of fifty pages (text in several fonts, lists, tables, tab
// stops): opening and saving it (under 300 ms each), and one keystroke in its middle with
// everything the window does after it (under 16 ms).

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
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

// About fifty pages of A4 at 12 points: 1,500 paragraphs, every tenth a list item, a small
// table every fifty.
QByteArray fiftyPages()
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0\\fnil\\fcharset162 Liberation Serif;}"
                     "{\\f1\\fnil\\fcharset162 Liberation Sans;}}{\\colortbl;\\red200\\green0\\blue0;}"
                     "{\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}\\listid1}}"
                     "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}"
                     "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\r\n";
    for (int i = 1; i <= 1500; ++i) {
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

QString documentFile()
{
    static const QString path = [] {
        const QString file = QDir(programyolu).filePath(QStringLiteral("Documents/elli.rtf"));
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(fiftyPages());
        return file;
    }();
    return path;
}

void BM_Editor_OpenFiftyPages(benchmark::State& state)
{
    FrmWrite& editor = ui::Windows::get<FrmWrite>();
    const QString file = documentFile();
    for (auto _ : state)
        if (!editor.openFile(file))
            state.SkipWithError("the document could not be opened");
    state.counters["paragraphs"] = editor.rtfText->document()->blockCount();
}

void BM_Editor_SaveFiftyPages(benchmark::State& state)
{
    FrmWrite& editor = ui::Windows::get<FrmWrite>();
    editor.openFile(documentFile());
    const QString copy = QDir(programyolu).filePath(QStringLiteral("Documents/kopya.rtf"));
    editor.dosyaadı->setText(copy);
    for (auto _ : state) {
        // A change, so that Save has something to write.
        editor.rtfText->SetSelText(QStringLiteral("x"));
        editor.mnukaydet_Click();
    }
}

void BM_Editor_KeystrokeInFiftyPages(benchmark::State& state)
{
    FrmWrite& editor = ui::Windows::get<FrmWrite>();
    editor.openFile(documentFile());
    editor.rtfText->Select(editor.rtfText->Text().size() / 2, 0);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(editor.rtfText, &press);
    }
}

BENCHMARK(BM_Editor_OpenFiftyPages)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Editor_SaveFiftyPages)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Editor_KeystrokeInFiftyPages)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char** argv)
{
    const benchfixtures::WindowBenchRun run(argc, argv);
    klasorleriolustur();
    return benchfixtures::WindowBenchRun::runAll(argc, argv);
}
