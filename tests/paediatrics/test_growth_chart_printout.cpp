// The printed growth chart against the window's: the page as the preview draws it on an image
// and the page printed to PDF and rasterised show the child's points, the curves and the grid
// in the places where the window's chart surface shows them, at the same scale.

#include "PaediatricsFixture.h"
#include "mainwindow/FrmMain.h"
#include "paediatrics/GrowthChartPage.h"
#include "paediatrics/frmgraph.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Label.h"
#include "platform/print/ImageSurface.h"
#include "platform/print/PictureBox.h"
#include "platform/print/Printer.h"
#include "platform/print/PrinterChoice.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "print/frmprewive.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QProcess>
#include <QStandardPaths>
#include <QTabBar>
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace paediatricstest;

namespace {

constexpr double twipsPerMillimetre = 1440.0 / 25.4;
// Where the page puts the chart's top left corner, in millimetres of the printable area.
const QPointF chartOnPage(35, 50);
// The printable area's edge of the PDF page the test prints on.
constexpr double pdfMargin = 10;
constexpr int pdfDotsPerInch = 600;

// The inks of a growth chart that are compared: the child's points (red), the reference curves
// with their labels (dark blue) and the coarse grid (light blue). The fine grid (cyan), the
// joins between points (orange) and the backgrounds are not counted. A thin line smoothed over
// two pixels leaves each about half its colour, so a pixel counts when it leans clearly to an
// ink, not only when it has the ink's exact colour.
enum Ink { Dot, Curve, CoarseGrid, inkCount };
const std::array<const char*, inkCount> inkNames{"points", "curves", "grid"};

std::optional<Ink> inkOf(QRgb pixel)
{
    const int red = qRed(pixel);
    const int green = qGreen(pixel);
    const int blue = qBlue(pixel);
    if (red > 200 && green < 100 && blue < 100)
        return Dot;
    if (red < 190 && green < 160 && blue > green + 40)
        return Curve;
    if (std::abs(red - 153) < 20 && std::abs(green - 204) < 20 && blue > 235)
        return CoarseGrid;
    return std::nullopt;
}

// Which inks fall in each half-millimetre cell of a chart area: the common scale of rasters of
// any resolution.
class InkMap {
public:
    static constexpr double cellMillimetres = 0.5;

    // The area of `image` whose top left is at `originMillimetres`, `sizeMillimetres` wide and
    // high, at `pixelsPerMillimetre`.
    InkMap(const QImage& image, QPointF originMillimetres, QSizeF sizeMillimetres, double pixelsPerMillimetre)
        : columns_(static_cast<int>(std::floor(sizeMillimetres.width() / cellMillimetres))),
          rows_(static_cast<int>(std::floor(sizeMillimetres.height() / cellMillimetres))),
          cells_(static_cast<std::size_t>(columns_ * rows_), 0)
    {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        const int left = static_cast<int>(std::lround(originMillimetres.x() * pixelsPerMillimetre));
        const int top = static_cast<int>(std::lround(originMillimetres.y() * pixelsPerMillimetre));
        const int width = static_cast<int>(sizeMillimetres.width() * pixelsPerMillimetre);
        const int height = static_cast<int>(sizeMillimetres.height() * pixelsPerMillimetre);
        for (int y = qMax(0, top); y < qMin(rgb.height(), top + height); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            const int row = static_cast<int>((y - top + 0.5) / pixelsPerMillimetre / cellMillimetres);
            for (int x = qMax(0, left); x < qMin(rgb.width(), left + width); ++x) {
                const std::optional<Ink> ink = inkOf(line[x]);
                const int column = static_cast<int>((x - left + 0.5) / pixelsPerMillimetre / cellMillimetres);
                if (ink && row < rows_ && column < columns_)
                    cells_[index(column, row)] |= static_cast<unsigned char>(1u << *ink);
            }
        }
    }

    int count(Ink ink) const
    {
        return static_cast<int>(std::count_if(cells_.begin(), cells_.end(),
                                              [ink](unsigned char cell) { return (cell & (1u << ink)) != 0; }));
    }

    // The share of this map's cells of `ink` that have the ink within one cell in `other`.
    double foundIn(const InkMap& other, Ink ink) const
    {
        int inked = 0;
        int found = 0;
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                if ((cells_[index(column, row)] & (1u << ink)) == 0)
                    continue;
                ++inked;
                found += other.inkedNear(column, row, ink) ? 1 : 0;
            }
        }
        return inked == 0 ? 1.0 : static_cast<double>(found) / inked;
    }

private:
    std::size_t index(int column, int row) const { return static_cast<std::size_t>(row * columns_ + column); }

    bool inkedNear(int column, int row, Ink ink) const
    {
        for (int y = qMax(0, row - 1); y <= qMin(rows_ - 1, row + 1); ++y)
            for (int x = qMax(0, column - 1); x <= qMin(columns_ - 1, column + 1); ++x)
                if ((cells_[index(x, y)] & (1u << ink)) != 0)
                    return true;
        return false;
    }

    int columns_;
    int rows_;
    std::vector<unsigned char> cells_;
};

// The share of each ink that the two maps hold in the same places, the lower of both ways.
std::array<double, inkCount> agreement(const InkMap& window, const InkMap& printed)
{
    std::array<double, inkCount> shares{};
    for (int ink = 0; ink < inkCount; ++ink)
        shares[static_cast<std::size_t>(ink)] =
            qMin(window.foundIn(printed, static_cast<Ink>(ink)), printed.foundIn(window, static_cast<Ink>(ink)));
    return shares;
}

// Anti-aliasing and the fonts of screen and PDF differ by a pixel here and there; a chart
// drawn elsewhere differs in most cells of an ink.
constexpr double sameShare = 0.9;

void expectSameChart(const InkMap& window, const InkMap& printed, const char* printout)
{
    const std::array<double, inkCount> shares = agreement(window, printed);
    for (int ink = 0; ink < inkCount; ++ink) {
        EXPECT_GT(window.count(static_cast<Ink>(ink)), 0) << inkNames[static_cast<std::size_t>(ink)];
        EXPECT_GE(shares[static_cast<std::size_t>(ink)], sameShare)
            << printout << ": the " << inkNames[static_cast<std::size_t>(ink)] << " stand elsewhere";
    }
}

double pixelsPerMillimetre(const printing::ImageSurface& surface)
{
    return twipsPerMillimetre / surface.twipsPerPixel();
}

// The window's chart surface as an ink map.
InkMap windowMap(const frmgraph& window)
{
    return InkMap(window.Picture1->image(), QPointF(), window.surfaceMillimetres(), pixelsPerMillimetre(*window.Picture1));
}

// A girl born 1 March 2020 with five visits over her first two years, on the weight chart.
frmgraph& openFiveVisitsChart()
{
    basic::setClockForTest(QDateTime(QDate(2022, 6, 15), QTime(10, 0)));
    loadMain(u"Ayşe Kaya"_s, u"01.03.2020"_s);
    ui::Windows::get<FrmMain>().findChild<QComboBox*>(u"ComCinsiyet"_s)->setCurrentIndex(0);
    frmgraph& window = ui::Windows::get<frmgraph>();
    window.setMeasurements({{u"01.03.2020"_s, u"3200"_s, u"50"_s, u"34"_s},
                            {u"15.06.2020"_s, u"6100"_s, u"62"_s, u"40"_s},
                            {u"01.12.2020"_s, u"8200"_s, u"70"_s, u"43"_s},
                            {u"01.06.2021"_s, u"9600"_s, u"77"_s, u"45"_s},
                            {u"20.01.2022"_s, u"11000"_s, u"84"_s, u"46,5"_s}});
    window.lblisim->setText(u"Ayşe Kaya"_s);
    return window;
}

// A page drawn on an image at the preview's resolution.
std::unique_ptr<printing::ImageSurface> drawnPage(const GrowthChart& chart)
{
    auto page = std::make_unique<printing::ImageSurface>();
    page->SetBackColor(QColor(Qt::white));
    drawGrowthChartPage(*page, GrowthChartPage{u"Ayşe Kaya"_s, u"15.06.2022"_s, QColor(Qt::black), chart});
    return page;
}

TEST(GrowthChartPrintout, ThePreviewPageShowsTheWindowsChartInItsPlaces)
{
    frmgraph& window = openFiveVisitsChart();
    for (int tab = 0; tab < 3; ++tab) {
        window.TabStrip1->setCurrentIndex(tab);
        ASSERT_EQ(window.chart().points.size(), 5u);
        const InkMap shown = windowMap(window);
        bool previewed = false;
        ui::testing::answerModal<frmprewive>([&](frmprewive& preview) {
            previewed = true;
            const printing::PictureBox& page = *preview.piconiz;
            expectSameChart(shown, InkMap(page.image(), chartOnPage, window.surfaceMillimetres(), pixelsPerMillimetre(page)),
                            "preview");
            preview.close();
        });
        window.mnuonizleme_Click();
        EXPECT_TRUE(previewed);
    }
    ui::unload(&window);
}

TEST(GrowthChartPrintout, ThePdfPageShowsTheWindowsChartInItsPlaces)
{
    const QString rasteriser = QStandardPaths::findExecutable(u"pdftoppm"_s);
    if (rasteriser.isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    const QString file = printToPdf(u"growth.pdf"_s);
    printing::SetPrinterChoice(printing::PrinterChoice{
        QString(), file,
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                    QMarginsF(pdfMargin, pdfMargin, pdfMargin, pdfMargin), QPageLayout::Millimeter),
        1});
    frmgraph& window = openFiveVisitsChart();
    window.TabStrip1->setCurrentIndex(1);
    const InkMap shown = windowMap(window);
    window.mnuyazdır_Click();
    ASSERT_TRUE(QFile::exists(file));

    // Only the chart's area is rasterised; vector edges are not smoothed, so even the printer's
    // hairlines keep their colour.
    const double pixelsPerMm = pdfDotsPerInch / 25.4;
    const QPointF origin = chartOnPage + QPointF(pdfMargin, pdfMargin);
    const QSizeF size = window.surfaceMillimetres();
    const QString prefix = QDir(testsupport::programFolder()).filePath(u"growth"_s);
    QProcess process;
    process.start(rasteriser,
                  {u"-r"_s, QString::number(pdfDotsPerInch), u"-aa"_s, u"no"_s, u"-aaVector"_s, u"no"_s, u"-png"_s,
                   u"-singlefile"_s, u"-x"_s, QString::number(std::lround(origin.x() * pixelsPerMm)), u"-y"_s,
                   QString::number(std::lround(origin.y() * pixelsPerMm)), u"-W"_s,
                   QString::number(std::lround(size.width() * pixelsPerMm)), u"-H"_s,
                   QString::number(std::lround(size.height() * pixelsPerMm)), file, prefix});
    ASSERT_TRUE(process.waitForFinished(60000)) << "pdftoppm did not finish";
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QImage printed(prefix + u".png"_s);
    ASSERT_FALSE(printed.isNull());
    expectSameChart(shown, InkMap(printed, QPointF(), size, pixelsPerMm), "PDF");
    ui::unload(&window);
}

// The comparison itself: the window's chart drawn on a page in its place agrees; moved points,
// another chart or a chart moved on the page do not.
struct Difference {
    const char* name;
    QPointF pointsMoved;             // millimetres
    std::optional<growth::ChartKind> otherKind;
    QPointF chartMoved;              // millimetres
    std::optional<Ink> differing;    // none: the same chart
};

class PrintedDifference : public testing::TestWithParam<Difference> {};

TEST_P(PrintedDifference, IsFoundOnlyWhereThePrintoutDiffers)
{
    const Difference& c = GetParam();
    frmgraph& window = openFiveVisitsChart();
    const InkMap shown = windowMap(window);
    GrowthChart chart = window.chart();
    for (QPointF& point : chart.points)
        point += c.pointsMoved;
    if (c.otherKind)
        chart.kind = *c.otherKind;
    const std::unique_ptr<printing::ImageSurface> page = drawnPage(chart);
    const InkMap printed(page->image(), chartOnPage - c.chartMoved, window.surfaceMillimetres(), pixelsPerMillimetre(*page));
    const std::array<double, inkCount> shares = agreement(shown, printed);
    for (int ink = 0; ink < inkCount; ++ink) {
        const double share = shares[static_cast<std::size_t>(ink)];
        const char* name = inkNames[static_cast<std::size_t>(ink)];
        if (!c.differing) {
            EXPECT_GE(share, sameShare) << name;
        } else if (*c.differing == ink) {
            EXPECT_LT(share, 0.5) << name;
        }
    }
    ui::unload(&window);
}

INSTANTIATE_TEST_SUITE_P(
    GrowthChartPrintout, PrintedDifference,
    testing::Values(Difference{"same", {}, std::nullopt, {}, std::nullopt},
                    Difference{"pointsMoved", {2, 0}, std::nullopt, {}, Dot},
                    Difference{"otherChart", {}, growth::ChartKind::Length24, {}, Curve},
                    Difference{"chartMoved", {}, std::nullopt, {0, 2}, Curve}),
    [](const testing::TestParamInfo<Difference>& info) { return std::string(info.param.name); });

} // namespace
