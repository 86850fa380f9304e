// The growth chart window's layout: at every size its controls stand at their design places
// in whole millimetres scaled by the window's outer size over 9720 x 6900 twips, their fonts
// by the height's ratio; the chart keeps its own top and height with the age read-out 20 mm
// above its bottom; a smaller window is enlarged to 9720 x 6900 twips; the window stands
// centred on the screen.

#include "PaediatricsFixture.h"
#include "mainwindow/FrmMain.h"
#include "paediatrics/frmgraph.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Label.h"
#include "platform/controls/ProportionalLayout.h"
#include "platform/controls/Twips.h"
#include "platform/print/PictureBox.h"
#include "platform/ui/Windows.h"
#include "support/services/LanguageChoice.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace paediatricstest;

namespace {

constexpr double millimetre = 1440.0 / 25.4;

// The chart window of a girl of six months, on its weight chart (85 mm high, 15 mm down).
frmgraph& openSixMonthsChart()
{
    basic::setClockForTest(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
    loadMain(u"Ayşe Can"_s, u"01.03.2020"_s);
    ui::Windows::get<FrmMain>().findChild<QComboBox*>(u"ComCinsiyet"_s)->setCurrentIndex(0);
    frmgraph& window = ui::Windows::get<frmgraph>();
    window.setMeasurements({{u"01.09.2020"_s, u"7200"_s, u"67"_s, u""_s}});
    window.lblisim->setText(u"Ayşe Can"_s);
    return window;
}

// Gives the shown window an outer size in twips.
void resizeOuter(QWidget& window, int width, int height)
{
    const QSize frame = window.frameGeometry().size() - window.size();
    window.resize(controls::twipsToPixels(width) - frame.width(), controls::twipsToPixels(height) - frame.height());
    QApplication::processEvents();
}

// A place of whole millimetres scaled by a ratio, in pixels.
int scaled(double ratio, int millimetres)
{
    return controls::twipsToPixels(ratio * millimetres * millimetre);
}

struct OuterSizeCase {
    int width, height; // outer size asked for, twips
};

class ChartLayout : public testing::TestWithParam<OuterSizeCase> {};

TEST_P(ChartLayout, ScalesTheDesignPlacesAndFontsAndKeepsTheChartsOwnTopAndHeight)
{
    frmgraph& window = openSixMonthsChart();
    const double designPoints = std::nearbyint(window.Opt24->font().pointSizeF());
    ui::show(&window);
    QApplication::processEvents();
    resizeOuter(window, GetParam().width, GetParam().height);

    const QSize outer = controls::ProportionalLayout::outerSizeInTwips(&window);
    ASSERT_GE(outer.width(), 9720);
    ASSERT_GE(outer.height(), 6900);
    const double widthRatio = static_cast<float>(outer.width()) / 9720.0f;
    const double heightRatio = static_cast<float>(outer.height()) / 6900.0f;
    // The hidden frame of the scratch lists: 1200 x 600 twips, 21 x 11 millimetres.
    EXPECT_EQ(window.Frame1->geometry(), QRect(0, 0, scaled(widthRatio, 21), scaled(heightRatio, 11)));
    // The tab strips of both ranges: 120 twips from the left and the top, 9375 x 6375 twips;
    // 2, 2, 165 and 112 millimetres.
    for (const QTabBar* strip : {window.TabStrip1, window.TabStrip2})
        EXPECT_EQ(strip->geometry(),
                  QRect(scaled(widthRatio, 2), scaled(heightRatio, 2), scaled(widthRatio, 165), scaled(heightRatio, 112)))
            << strip->objectName().toStdString();
    // The chart surface: 720 twips from the left and 8175 wide, 13 and 144 millimetres.
    EXPECT_EQ(window.Picture1->x(), scaled(widthRatio, 13));
    EXPECT_EQ(window.Picture1->width(), scaled(widthRatio, 144));
    EXPECT_NEAR(window.Opt24->font().pointSizeF(), designPoints * heightRatio, 0.01);
    // The weight chart's own top and height, whatever the window's size.
    EXPECT_EQ(window.Picture1->y(), scaled(1, 15));
    EXPECT_NEAR(window.surfaceMillimetres().height(), 85, 0.2);
    EXPECT_EQ(window.Label2->y(), scaled(1, 85 - 20));
    ui::unload(&window);
}

INSTANTIATE_TEST_SUITE_P(GrowthChartWindow, ChartLayout,
                         testing::Values(OuterSizeCase{9720, 6900}, OuterSizeCase{14580, 10350},
                                         OuterSizeCase{12000, 8010}, OuterSizeCase{9720, 9000}));

TEST(GrowthChartWindow, ASmallerWindowIsEnlargedTo9720By6900TwipsAndCentred)
{
    const struct {
        int width, height;       // asked for
        int smallestW, smallestH; // at least
    } cases[] = {{5000, 4000, 9720, 6900}, {5000, 9000, 9720, 9000}, {12000, 3000, 12000, 6900}};
    for (const auto& c : cases) {
        frmgraph& window = openSixMonthsChart();
        ui::show(&window);
        QApplication::processEvents();
        resizeOuter(window, c.width, c.height);
        const QSize outer = controls::ProportionalLayout::outerSizeInTwips(&window);
        EXPECT_GE(outer.width(), c.smallestW) << c.width << " x " << c.height;
        EXPECT_LT(outer.width(), c.smallestW + 15) << c.width << " x " << c.height;
        EXPECT_GE(outer.height(), c.smallestH) << c.width << " x " << c.height;
        EXPECT_LT(outer.height(), c.smallestH + 15) << c.width << " x " << c.height;
        const QRect screen = window.screen()->geometry();
        EXPECT_LE(std::abs(window.frameGeometry().center().x() - screen.center().x()), 1);
        EXPECT_LE(std::abs(window.frameGeometry().center().y() - screen.center().y()), 1);
        ui::unload(&window);
        QApplication::processEvents();
    }
}

// Each range's tab strip, shown as the user chooses the range, shows every tab of its row whole
// without scrolling, the row ending before the range buttons that stand on the strip, in both
// languages.
class ChartTabs : public testing::TestWithParam<const char*> {};

TEST_P(ChartTabs, EachRangeShowsItsWholeRowOfTabsBesideTheRangeButtons)
{
    servicestest::useLanguage(QString::fromLatin1(GetParam()));
    frmgraph& window = openSixMonthsChart();
    ui::show(&window);
    QApplication::processEvents();
    for (QRadioButton* range : {window.Opt18, window.Opt24}) {
        QTest::mouseClick(range, Qt::LeftButton, {}, QPoint(4, range->height() / 2));
        QApplication::processEvents();
        ASSERT_TRUE(range->isChecked());
        QTabBar& strip = range == window.Opt24 ? *window.TabStrip1 : *window.TabStrip2;
        ASSERT_TRUE(strip.isVisible()) << strip.objectName().toStdString();
        QRect row;
        for (int tab = 0; tab < strip.count(); ++tab) {
            const QRect place = strip.tabRect(tab);
            EXPECT_TRUE(strip.rect().contains(place)) << strip.tabText(tab).toStdString();
            EXPECT_GE(place.width(), strip.fontMetrics().horizontalAdvance(strip.tabText(tab)))
                << strip.tabText(tab).toStdString();
            row = row.united(place);
        }
        EXPECT_EQ(row.left(), 0);
        EXPECT_LE(row.width(), strip.width());
        EXPECT_LT(strip.mapTo(&window, row.topRight()).x(), window.Opt24->mapTo(&window, QPoint(0, 0)).x());
    }
    ui::unload(&window);
}

INSTANTIATE_TEST_SUITE_P(GrowthChartWindow, ChartTabs, testing::Values("tr", "en"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
