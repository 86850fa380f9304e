// The printing engine's paths: a report of two pages with letterhead, page template and
// signature drawn onto the preview page and onto a PDF printer, and the fitting of six
// thumbnails of 12-megapixel photographs. Each should take well under the time a user
// notices (100 ms for a report, 300 ms for the six thumbnails).

#include "WindowBench.h"
#include "core/ProgramVariables.h"
#include "data/klasorleriolustur.h"
#include "platform/print/ImageBox.h"
#include "platform/print/ImageSurface.h"
#include "platform/print/PrinterSurface.h"
#include "platform/richtext/RichTextBox.h"
#include "print/ReportFont.h"
#include "print/ReportPage.h"
#include "print/ReportWindow.h"
#include "print/resimleriboyutla.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A record window whose report is eighty findings: two pages on template 9.
class TwoPageReport : public QWidget, public ReportWindow {
public:
    TwoPageReport()
    {
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(10);
        setFont(font);
        template_.setText(QStringLiteral("9"));
    }
    QWidget& reportWindow() override { return *this; }
    richtext::RichTextBox& reportBox() override { return box_; }
    QLabel& templateLabel() override { return template_; }
    QString sisim() const override { return QStringLiteral("Ayşe Yılmaz"); }
    QDate reportDate() const override { return QDate(2024, 3, 15); }
    // Each finding is written as two runs, each preceded by its own font call, and the newline in
    // the second run ends the paragraph. The left indent comes from the global solmarj, so that
    // must be set before a report is drawn.
    void Yazılar() override
    {
        box_.SetSelIndent(solmarj);
        box_.SetSelHangingIndent(3500);
        box_.SetRightMargin(11500);
        // The percentage cycles from 50 to 69: finding 1 gets 51, finding 19 gets 69, and finding
        // 20 starts again at 50.
        for (int i = 1; i <= 80; ++i) {
            kalinyazisec(*this, box_);
            box_.SetSelText(QStringLiteral("Bulgu %1 : ").arg(i));
            yazifontusec(*this, box_);
            box_.SetSelText(
                QStringLiteral("sol ventrikül duvar hareketleri normal, ejeksiyon fraksiyonu %1\n")
                    .arg(50 + i % 20));
        }
    }

private:
    richtext::RichTextBox box_;
    QLabel template_;
};

// Opening or saving a file does not create missing folders, so Data must already exist under
// programyolu when this runs.
void writeLetterhead()
{
    QFile rtf(QDir(programyolu).filePath(QStringLiteral("Data/Baslik.rtf")));
    // The escapes are bytes of code page 1254, so \'f0 is read as ğ. Sizes are in half points, 14
    // pt for the first line and 8 pt for the second, and \pard\plain drops the centring and the
    // bold between them.
    if (rtf.open(QIODevice::WriteOnly))
        rtf.write("{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0\\fcharset162 Arial;}}\\pard\\qc\\f0\\fs28\\b "
                  "Corvane Klini\\'f0i\\par\\pard\\plain\\f0\\fs16 Kardiyoloji B\\'f6l\\'fcm\\'fc\\par}");
    QImage picture(320, 40, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it is filled before it is saved.
    picture.fill(Qt::white);
    picture.save(QDir(programyolu).filePath(QStringLiteral("Data/Baslik.bmp")), "BMP");
    QImage logo(64, 48, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    logo.save(QDir(programyolu).filePath(QStringLiteral("Data/Baslik.ico")), "ICO");
}

void BM_Report_TwoPagesOnThePreviewPage(benchmark::State& state)
{
    TwoPageReport window;
    int pages = 0;
    for (auto _ : state) {
        // Emptied in each turn, so that every report starts from the same blank box and the page
        // count does not depend on earlier turns.
        window.reportBox().SetText(QString());
        printing::ImageSurface page(QSizeF(12000, 17000));
        drawReport(window, page);
        // The page still being drawn is not among the finished ones, hence the 1 added: one
        // finished page gives 2.
        pages = static_cast<int>(page.finishedPages().size()) + 1;
    }
    state.counters["pages"] = pages;
}

void BM_Report_TwoPagesOnAPdfPrinter(benchmark::State& state)
{
    TwoPageReport window;
    const QString file = QDir(programyolu).filePath(QStringLiteral("report.pdf"));
    // One printer serves all turns, so its construction is not timed.
    printing::PrinterSurface printer(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    int pages = 0;
    for (auto _ : state) {
        window.reportBox().SetText(QString());
        drawReport(window, printer);
        pages = printer.Page();
        // Ending the document is inside the timed loop, so its cost counts towards the report.
        if (!printer.EndDoc())
            state.SkipWithError("the PDF could not be written");
    }
    state.counters["pages"] = pages;
}

// Six photographs of 4000 x 3000 pixels in the picture window's slots, fitted and shown.
void BM_Thumbnails_SixPhotographs(benchmark::State& state)
{
    QImage photograph(4000, 3000, QImage::Format_RGB32);
    {
        // The block ends the painter before the image is handed to the picture; a QImage should
        // not be copied while a painter is still active on it.
        QPainter painter(&photograph);
        painter.fillRect(photograph.rect(), Qt::darkGreen);
        painter.fillRect(0, 0, 2000, 3000, Qt::darkRed);
    }
    const printing::Picture picture(photograph, 15);
    QWidget window;
    QList<printing::ImageBox*> images;
    for (int slot = 1; slot <= 6; ++slot) {
        // The window owns the boxes as their parent; the list only points at them.
        auto* image = new printing::ImageBox(&window);
        image->setObjectName(QStringLiteral("Img%1").arg(slot));
        images << image;
    }
    for (auto _ : state) {
        for (printing::ImageBox* image : images) {
            // Stretch, size and picture are set again in each turn, so that the fitting starts
            // from the same state and not from its own last result.
            image->SetStretch(true);
            image->SetSizeTwips(750, 750);
            image->SetPicture(picture);
        }
        resimleriboyutla(window);
        // Grabbing renders the box into a pixmap, so painting is measured although the window is
        // never shown.
        for (printing::ImageBox* image : images)
            benchmark::DoNotOptimize(image->grab());
    }
}

BENCHMARK(BM_Report_TwoPagesOnThePreviewPage)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Report_TwoPagesOnAPdfPrinter)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Thumbnails_SixPhotographs)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char** argv)
{
    const benchfixtures::WindowBenchRun run(argc, argv);
    klasorleriolustur();
    // These globals and the letterhead files are set up before runAll, since the benchmarks run
    // inside it.
    solmarj = 1200;
    imzametni = QStringLiteral("Dr. Kemal Öztürk\r\nKardiyoloji");
    writeLetterhead();
    return benchfixtures::WindowBenchRun::runAll(argc, argv);
}
