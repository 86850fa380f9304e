#include "SamplePage.h"
#include "platform/print/ImageSurface.h"
#include "platform/print/Printer.h"
#include "platform/print/PrinterSurface.h"
#include "platform/print/RecordingSurface.h"
#include "platform/print/TextMeasure.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

using printing::PrinterChoice;
using printing::PrinterSurface;

namespace {

const testsupport::PerTestHooks resetPrinter(nullptr, [] {
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice({});
});

QString pdfIn(const QString& name)
{
    return QDir(testsupport::programFolder()).filePath(name);
}

QString runPdftotext(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>")
            .arg(QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString textOf(const QString& pdf)
{
    return runPdftotext({pdf, QStringLiteral("-")});
}

// The left edge and top of the first word of a PDF's text that starts with a given
// text, in points, from pdftotext's word boxes.
std::optional<QPointF> wordBox(const QString& pdf, const QString& word)
{
    const QString html = runPdftotext({QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression box(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    for (auto match = box.globalMatch(html); match.hasNext();) {
        const auto found = match.next();
        if (found.captured(3).startsWith(word))
            return QPointF(found.captured(1).toDouble(), found.captured(2).toDouble());
    }
    return std::nullopt;
}

} // namespace

// The sample page printed where the machine has no printer goes to a PDF file that holds
// its texts in reading order, at the places the drawing model gives them.
TEST(PrinterPdf, SamplePageReadsBackInOrderAtItsPlaces)
{
    const QString file = pdfIn(QStringLiteral("sample.pdf"));
    PrinterSurface printer(PrinterChoice{QString(), file, std::nullopt, 1});
    ASSERT_TRUE(printer.printsToFile());
    // A4 with a quarter-inch edge: the sheet and the printable area in twips.
    EXPECT_NEAR(printer.Width(), 11906, 1);
    EXPECT_NEAR(printer.Height(), 16838, 1);
    EXPECT_NEAR(printer.ScaleWidth(), 11906 - 720, 1);
    EXPECT_NEAR(printer.ScaleHeight(), 16838 - 720, 1);

    samplepage::draw(printer);
    ASSERT_TRUE(printer.EndDoc()) << printer.ErrorText().toStdString();
    EXPECT_EQ(printer.outputFile(), file);
    ASSERT_TRUE(QFile::exists(file));

    const QString text = textOf(file);
    qsizetype at = 0;
    for (const QString& expected :
         {samplepage::nameLabel, samplepage::patient, samplepage::date, samplepage::firstLine,
          samplepage::secondLine, QStringLiteral("Dr. Kemal Öztürk"), QStringLiteral("Cardiology")}) {
        const qsizetype found = text.indexOf(expected, at);
        ASSERT_GE(found, 0) << expected.toStdString() << " after " << at << " in:\n" << text.toStdString();
        at = found + expected.size();
    }

    // Positions: points = (edge + twips) / 20. The date was printed at X 7000, the first body
    // line at X 1200; the body line lies three lines of the report font below 2100.
    const auto date = wordBox(file, samplepage::date);
    ASSERT_TRUE(date.has_value());
    EXPECT_NEAR(date->x(), (360 + 7000) / 20.0, 1.0);
    const auto body = wordBox(file, QStringLiteral("Blood"));
    ASSERT_TRUE(body.has_value());
    EXPECT_NEAR(body->x(), (360 + 1200) / 20.0, 1.0);
    const double line = printing::TextMeasure::lineHeight(samplepage::reportFont());
    const auto name = wordBox(file, samplepage::nameLabel);
    ASSERT_TRUE(name.has_value());
    EXPECT_NEAR(body->y() - name->y(), 3 * line / 20.0, 1.0);
}

// Text that runs past the bottom continues on a second page of the PDF.
TEST(PrinterPdf, LongTextContinuesOnASecondPage)
{
    const QString file = pdfIn(QStringLiteral("long.pdf"));
    PrinterSurface printer(PrinterChoice{QString(), file, std::nullopt, 1});
    printer.SetFont(samplepage::reportFont());
    const int lines = int(printer.ScaleHeight() / printer.TextHeight(QStringLiteral("X"))) + 5;
    for (int i = 1; i <= lines; ++i)
        printer.Print(QStringLiteral("Line %1").arg(i));
    EXPECT_EQ(printer.Page(), 2);
    ASSERT_TRUE(printer.EndDoc());
    const QStringList pages = textOf(file).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Line 1\n")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Line %1").arg(lines)));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Line %1").arg(lines)));
}

// KillDoc leaves nothing behind; EndDoc of an empty document writes nothing and succeeds;
// a file that cannot be written is reported by EndDoc.
TEST(PrinterPdf, KillDocEmptyDocumentAndUnwritableFile)
{
    const QString killed = pdfIn(QStringLiteral("killed.pdf"));
    PrinterSurface printer(PrinterChoice{QString(), killed, std::nullopt, 1});
    printer.Print(QStringLiteral("never printed"));
    printer.KillDoc();
    EXPECT_FALSE(QFile::exists(killed));
    EXPECT_TRUE(printer.EndDoc());
    EXPECT_FALSE(QFile::exists(killed));

    PrinterSurface nowhere(
        PrinterChoice{QString(), pdfIn(QStringLiteral("no/such/folder/x.pdf")), std::nullopt, 1});
    nowhere.Print(QStringLiteral("lost"));
    EXPECT_FALSE(nowhere.EndDoc());
    EXPECT_FALSE(nowhere.ErrorText().isEmpty());
}

// The program's printer can be replaced by a recording, and the printer dialog's choice
// reaches the real printer.
TEST(PrinterPdf, TheProgramsPrinterCanBeRecordedOrSentToAChosenFile)
{
    auto recording = std::make_unique<printing::RecordingSurface>();
    printing::RecordingSurface* recorded = recording.get();
    printing::InstallPrinter(std::move(recording));
    printing::Printer().Print(QStringLiteral("recorded"));
    EXPECT_EQ(recorded->texts(), QStringList{QStringLiteral("recorded")});

    printing::InstallPrinter(nullptr);
    const QString file = pdfIn(QStringLiteral("chosen.pdf"));
    printing::SetPrinterChoice(PrinterChoice{QString(), file, std::nullopt, 1});
    printing::Printer().Print(QStringLiteral("to the chosen file"));
    ASSERT_TRUE(printing::Printer().EndDoc());
    EXPECT_TRUE(textOf(file).contains(QStringLiteral("to the chosen file")));
}

// Text measures the same on the printer, the preview page and a recording.
TEST(PrinterPdf, EveryBackEndMeasuresTextAlike)
{
    PrinterSurface printer(PrinterChoice{QString(), pdfIn(QStringLiteral("m.pdf")), std::nullopt, 1});
    printing::ImageSurface preview;
    printing::RecordingSurface recording;
    for (printing::Surface* surface :
         {static_cast<printing::Surface*>(&printer), static_cast<printing::Surface*>(&preview),
          static_cast<printing::Surface*>(&recording)})
        surface->SetFont(samplepage::reportFont());
    const QString text = QStringLiteral("Şişli Çağrı Öğüt");
    EXPECT_EQ(printer.TextWidth(text), recording.TextWidth(text));
    EXPECT_EQ(preview.TextWidth(text), recording.TextWidth(text));
    EXPECT_EQ(printer.TextHeight(text), preview.TextHeight(text));
    printer.KillDoc();
}

// The same page drawn on the preview page image: 12000 x 17000 twips at 15 twips a pixel,
// every text's ink inside the box the recorder gives it, and nothing drawn elsewhere.
TEST(PreviewPage, SamplePageLandsWhereTheRecorderPutsIt)
{
    printing::RecordingSurface recording(QSizeF(12000, 17000), QSizeF(12000, 17000));
    samplepage::draw(recording);
    printing::ImageSurface preview;
    samplepage::draw(preview);
    ASSERT_EQ(preview.image().size(), QSize(800, 1133));
    EXPECT_NEAR(preview.CurrentY(), recording.CurrentY(), 1e-6);

    const QImage& image = preview.image();
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 160; };
    QList<QRect> boxes;
    int texts = 0;
    for (const auto& op : recording.operations()) {
        if (op.kind != printing::RecordingSurface::Kind::Text)
            continue;
        ++texts;
        const double width = printing::TextMeasure::width(op.font, op.text);
        const QRect box(QPoint(qFloor(op.at.x() / 15) - 1, qFloor(op.at.y() / 15)),
                        QPoint(qCeil((op.at.x() + width) / 15),
                               qCeil((op.at.y() + printing::TextMeasure::lineHeight(op.font)) / 15)));
        boxes << box;
        QRect ink;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (dark(x, y))
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty()) << op.text.toStdString();
        // Side bearings keep the ink a few pixels inside the text's advance.
        EXPECT_NEAR(ink.left(), op.at.x() / 15, 4) << op.text.toStdString();
        EXPECT_NEAR(ink.right(), (op.at.x() + width) / 15, 4) << op.text.toStdString();
    }
    EXPECT_EQ(texts, 7);
    // The signature's wider line ends at 8000 twips, pixel 533.
    EXPECT_NEAR(boxes[5].right(), 8000 / 15.0, 1.5);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!dark(x, y))
                continue;
            ASSERT_TRUE(
                std::any_of(boxes.begin(), boxes.end(), [&](const QRect& b) { return b.contains(x, y); }))
                << "ink outside every text at " << x << "," << y;
        }
    }
}

namespace {

// The first page of a PDF as a grey image at `dpi` dots to the inch, through pdftoppm.
QImage pageImage(const QString& pdf, int dpi)
{
    const QString stem = pdf + QStringLiteral(".page");
    QProcess process;
    // Without smoothing, so a hairline is a line of whole pixels.
    process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-aa"),
                                                QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                                                QStringLiteral("-r"),
                                                QString::number(dpi), QStringLiteral("-singlefile"), pdf, stem});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QImage(stem + QStringLiteral(".png"));
}

// A dotted line on paper is dots and gaps a reader sees, as a solid one is one unbroken stroke:
// at a printer's fine pixels the dots must not run together.
TEST(PrinterPdf, ADottedLineShowsItsGapsOnPaper)
{
    const QString file = pdfIn(QStringLiteral("rules.pdf"));
    PrinterSurface printer(PrinterChoice{QString(), file, std::nullopt, 1});
    printer.SetDrawStyle(printing::DrawStyle::Dot);
    printer.Line(QPointF(1440, 1440), QPointF(7200, 1440));
    printer.SetDrawStyle(printing::DrawStyle::Solid);
    printer.Line(QPointF(1440, 2880), QPointF(7200, 2880));
    ASSERT_TRUE(printer.EndDoc());
    const QImage page = pageImage(file, 150);
    ASSERT_FALSE(page.isNull()) << "pdftoppm";
    // The darkest row near each line's place (an inch and two inches below the printable
    // area's top, a quarter inch below the paper's edge), and its ink and gaps from left to right.
    const auto strokes = [&page](double inchesDown) {
        const int around = int(std::lround((inchesDown + 0.25) * 150));
        int best = around;
        int bestInk = -1;
        for (int y = around - 6; y <= around + 6; ++y) {
            int ink = 0;
            for (int x = 0; x < page.width(); ++x)
                ink += qGray(page.pixel(x, y)) < 160;
            if (ink > bestInk) {
                bestInk = ink;
                best = y;
            }
        }
        int runs = 0;
        bool inInk = false;
        for (int x = 0; x < page.width(); ++x) {
            const bool dark = qGray(page.pixel(x, best)) < 160;
            runs += dark && !inInk;
            inInk = dark;
        }
        return std::pair(runs, bestInk);
    };
    const auto [dottedRuns, dottedInk] = strokes(1);
    const auto [solidRuns, solidInk] = strokes(2);
    EXPECT_EQ(solidRuns, 1);
    EXPECT_GT(solidInk, 550) << "four inches at 150 dots";
    EXPECT_GT(dottedRuns, 100) << "four inches of dots a screen pixel apart";
    EXPECT_LT(dottedInk, solidInk * 3 / 4);
}

} // namespace
