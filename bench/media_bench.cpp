// The pictures and the drawing editor: opening the picture slots window on six photographs of
// 12 megapixels (thumbnails made once for the window's life; under 1 s), and on a 4000 x 3000
// canvas one pencil stroke and its undo (each under 16 ms, a frame of the screen).

#include "WindowBench.h"
#include "core/ProgramVariables.h"
#include "data/klasorleriolustur.h"
#include "media/frmpaint.h"
#include "media/frmpicture.h"
#include "platform/print/ImageBox.h"
#include "platform/ui/Windows.h"
#include "print/resimleriboyutla.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QStringList photographs;

// Six different photographs of 4000 x 3000 pixels as JPEG files.
void writePhotographs()
{
    for (int i = 0; i < 6; ++i) {
        QImage photograph(4000, 3000, QImage::Format_RGB32);
        QPainter painter(&photograph);
        QLinearGradient gradient(0, 0, 4000, 3000);
        gradient.setColorAt(0, QColor::fromHsv(60 * i, 200, 220));
        gradient.setColorAt(1, QColor::fromHsv(60 * i + 30, 120, 60));
        painter.fillRect(photograph.rect(), gradient);
        for (int j = 0; j < 200; ++j)
            painter.fillRect((j * 397) % 3900, (j * 211) % 2900, 100, 100, QColor::fromHsv((j * 37) % 360, 180, 200));
        painter.end();
        const QString path = QDir(programyolu).filePath(QStringLiteral("photo%1.jpg").arg(i + 1));
        photograph.save(path, "JPEG", 90);
        photographs << path;
    }
}

void BM_PictureSlots_OpenOnSixPhotographsOf12Megapixels(benchmark::State& state)
{
    for (auto _ : state) {
        frmpicture& window = ui::Windows::get<frmpicture>();
        for (int slot = 1; slot <= 6; ++slot)
            window.setSlotPath(slot, photographs.at(slot - 1));
        resimleriboyutla(window);
        for (int slot = 1; slot <= 6; ++slot)
            benchmark::DoNotOptimize(window.slot(slot).grab());
        ui::unload(&window);
    }
}

// A pencil stroke of forty dots across the canvas, as forty mouse moves deliver it.
void stroke(frmpaint& editor, int row)
{
    editor.picfoto_MouseDown(1, QPointF(100, row));
    for (int i = 1; i <= 40; ++i)
        editor.picfoto_MouseMove(1, QPointF(100 + 95 * i, row + (i % 5) * 20));
    editor.picfoto_MouseUp(1, QPointF(3900, row));
}

frmpaint& editorOnAPhotograph()
{
    frmpaint& editor = ui::Windows::get<frmpaint>();
    editor.txtfoto->setText(photographs.first());
    editor.tbToolBar_ButtonClick(QStringLiteral("pencil"));
    editor.Toolbar1_ButtonClick(QStringLiteral("pencil4"));
    return editor;
}

void BM_Drawing_AStrokeOnA4000x3000Canvas(benchmark::State& state)
{
    frmpaint& editor = editorOnAPhotograph();
    int row = 0;
    for (auto _ : state) {
        stroke(editor, 200 + (row++ % 100) * 25);
        state.PauseTiming();
        editor.mnugerial_Click();
        state.ResumeTiming();
    }
    ui::unload(&editor);
}

void BM_Drawing_UndoOfTheStroke(benchmark::State& state)
{
    frmpaint& editor = editorOnAPhotograph();
    int row = 0;
    for (auto _ : state) {
        state.PauseTiming();
        stroke(editor, 200 + (row++ % 100) * 25);
        state.ResumeTiming();
        editor.mnugerial_Click();
    }
    ui::unload(&editor);
}

BENCHMARK(BM_PictureSlots_OpenOnSixPhotographsOf12Megapixels)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Drawing_AStrokeOnA4000x3000Canvas)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Drawing_UndoOfTheStroke)->Unit(benchmark::kMillisecond)->MinTime(1);

} // namespace

int main(int argc, char** argv)
{
    const benchfixtures::WindowBenchRun run(argc, argv);
    klasorleriolustur();
    writePhotographs();
    return benchfixtures::WindowBenchRun::runAll(argc, argv);
}
