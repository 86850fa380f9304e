// The growth chart window: the range chosen by the age at the last visit, the chart of each tab
// for the child's sex with the child's points placed at their age and value, the read-out under
// the pointer, the notes of what cannot be drawn, the chart printed and previewed, the enlarged
// view; and the growth record window opening it.

#include "PaediatricsFixture.h"
#include "core/ProgramVariables.h"
#include "mainwindow/FrmMain.h"
#include "paediatrics/frmgraph.h"
#include "paediatrics/frmmax.h"
#include "paediatrics/frmpersantil.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextContrast.h"
#include "platform/controls/Toolbar.h"
#include "platform/print/PictureBox.h"
#include "platform/print/Printer.h"
#include "platform/print/RecordingSurface.h"
#include "platform/print/TextMeasure.h"
#include "platform/print/WinColor.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "print/frmprewive.h"
#include "support/windows/PdfText.h"
#include "platform/controls/ColorValue.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QFrame>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace paediatricstest;

namespace {

// The trailing star is part of the name on purpose: the window and the enlarged view keep it,
// while the printout must show the name without it.
const QString chartChild = u"Ali Can*"_s;
// These are positions in the ComCinsiyet list. An index of -1 leaves the list with nothing
// selected, which is how the tests below make a child without a sex.
constexpr int girl = 0;
constexpr int boy = 1;

void setSex(int index)
{
    ui::Windows::get<FrmMain>().findChild<QComboBox*>(u"ComCinsiyet"_s)->setCurrentIndex(index);
}

// The chart window opened as the growth record window opens it, on visits of (date, weight,
// height, head) rows.
frmgraph& openChart(const QString& birth, int sex, std::vector<growth::MeasurementRow> rows)
{
    // The clock is fixed before anything is loaded, because the printout carries the current day
    // and is checked for 15.06.2024.
    basic::setClockForTest(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
    loadMain(chartChild, birth);
    // The sex is chosen once the main window is loaded and before the chart window gets its
    // visits, so that the chart is picked for the right child.
    setSex(sex);
    frmgraph& window = ui::Windows::get<frmgraph>();
    window.setMeasurements(std::move(rows));
    window.lblisim->setText(chartChild);
    return window;
}

std::vector<QPointF> listedPoints(const frmgraph& window)
{
    std::vector<QPointF> points;
    for (int row = 0; row < window.List1->count(); ++row)
        points.emplace_back(window.List1->item(row)->text().toDouble(), window.List2->item(row)->text().toDouble());
    return points;
}

// Only full red matches. A pixel blended at a dot's edge does not, so callers probe the dot's
// centre.
bool isRed(qint32 windowsColor)
{
    return windowsColor == printing::winFromColor(QColor(255, 0, 0));
}

// Dates are written dd.MM.yyyy; months counts completed months from the birth to the last visit.
struct RangeCase {
    const char* birth;
    const char* lastVisit;
    bool infant;
    int months;
};

class ChartRange : public testing::TestWithParam<RangeCase> {};

// The first visit is dated 2000, before every birth in the cases, so the expected months can only
// come from the last row.
TEST_P(ChartRange, OpensOnTheRangeOfTheAgeAtTheLastVisitWithItsWeightChart)
{
    const RangeCase& c = GetParam();
    frmgraph& window = openChart(QString::fromLatin1(c.birth), boy,
                                 {{u"01.01.2000"_s, u"3000"_s, u"50"_s, u"35"_s},
                                  {QString::fromLatin1(c.lastVisit), u"9000"_s, u"70"_s, u"45"_s}});
    EXPECT_EQ(yasay, c.months);
    EXPECT_EQ(window.Opt24->isChecked(), c.infant);
    EXPECT_EQ(window.Opt18->isChecked(), !c.infant);
    // The window is never shown here, so isVisible() would be false for both strips; isVisibleTo
    // tells which one would appear with the window.
    EXPECT_EQ(window.TabStrip1->isVisibleTo(&window), c.infant);
    EXPECT_EQ(window.TabStrip2->isVisibleTo(&window), !c.infant);
    // Stops the test before the next line dereferences an empty chart kind.
    ASSERT_TRUE(window.shownChart());
    EXPECT_EQ(*window.shownChart(), c.infant ? growth::ChartKind::Weight24 : growth::ChartKind::Weight18);
    EXPECT_EQ(window.windowTitle(), c.infant ? u"0-24 ay (E)"_s : u"0-18 yaş (E)"_s);
    ui::unload(&window);
}

// The cases stand around the two edges of the rule. 15.03.2003 to 14.03.2005 is a day short of two
// years, so 23 months; exactly 24 months still opens the infant range, and 25 opens the 0-18 one.
// From 31.01.2004 to 29.02.2004 the day of the month is not reached, so the age is 0 months.
INSTANTIATE_TEST_SUITE_P(GrowthChartWindow, ChartRange,
                         testing::Values(RangeCase{"15.03.2003", "14.03.2005", true, 23},
                                         RangeCase{"10.01.2003", "10.01.2005", true, 24},
                                         RangeCase{"10.01.2003", "10.02.2005", false, 25},
                                         RangeCase{"31.01.2004", "29.02.2004", true, 0}));

// The point is in millimetres from the chart's top left corner, with y growing downwards: a
// heavier child has a smaller y.
struct PointCase {
    int tab; // of the strip of the range
    bool infant;
    growth::ChartKind kind;
    QPointF point;
};

class ChartPoints : public testing::TestWithParam<PointCase> {};

// Born 1 March 2020; a visit of 1 September 2020 (184 days, 6 months): 7200 g, 67 cm, 43,5 cm.
TEST_P(ChartPoints, AVisitStandsAtItsAgeAndValueInRed)
{
    const PointCase& c = GetParam();
    frmgraph& window = openChart(u"01.03.2020"_s, girl, {{u"01.09.2020"_s, u"7200"_s, u"67"_s, u"43,5"_s}});
    // At six months the window opens on the infant range, so the other one must be chosen.
    // setChecked does not emit clicked, hence the direct call of the click handler.
    if (!c.infant) {
        window.Opt18->setChecked(true);
        window.Opt18_Click();
    }
    (c.infant ? window.TabStrip1 : window.TabStrip2)->setCurrentIndex(c.tab);
    ASSERT_TRUE(window.shownChart());
    EXPECT_EQ(*window.shownChart(), c.kind);
    const std::vector<QPointF> points = listedPoints(window);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].x(), c.point.x(), 1e-3);
    EXPECT_NEAR(points[0].y(), c.point.y(), 1e-3);
    // The lists tell where the point was computed; this reads the surface itself to see that it
    // was also painted there.
    EXPECT_TRUE(isRed(window.Picture1->Point(c.point))) << "the dot is drawn on the chart";
    EXPECT_TRUE(window.lblnot->text().isEmpty());
    ui::unload(&window);
}

// On the 0-24 charts age starts at 10 mm and takes 5 mm a month of 30.416 days: 184 days give
// about 40.25. On the 0-18 charts 12.5 equals 10 + 5 * 6/12, from whole months; counting 184 days
// of a year would give about 12.52, outside the tolerance. For the infant weight, 2000 g lies at
// 80 mm and each millimetre up is 200 g, so 7200 g stands at 80 - 26 = 54.
INSTANTIATE_TEST_SUITE_P(
    GrowthChartWindow, ChartPoints,
    testing::Values(PointCase{0, true, growth::ChartKind::Weight24, {10 + 5 * 184 / 30.416, 54}},
                    PointCase{1, true, growth::ChartKind::Length24, {10 + 5 * 184 / 30.416, 33}},
                    PointCase{2, true, growth::ChartKind::Head24, {10 + 5 * 184 / 30.416, 42.5}},
                    PointCase{0, false, growth::ChartKind::Weight18, {12.5, 77.8}},
                    PointCase{1, false, growth::ChartKind::Height18, {12.5, 66.5}}));

TEST(GrowthChartWindow, EachChartSetsTheSurfaceHeightAndTheAgeReadOutFollowsIt)
{
    frmgraph& window = openChart(u"01.03.2020"_s, girl, {{u"01.09.2020"_s, u"7200"_s, u"67"_s, u""_s}});
    EXPECT_NEAR(window.surfaceMillimetres().height(), 85, 0.2);
    // Changing the tab draws the head chart, which resizes the surface and fills the lists afresh;
    // the visit's empty head value leaves them without a row.
    window.TabStrip1->setCurrentIndex(2);
    EXPECT_NEAR(window.surfaceMillimetres().height(), 105, 0.2);
    EXPECT_TRUE(window.List1->count() == 0) << "a visit without a head circumference is not drawn on its chart";
    ui::unload(&window);
}

// The unreadable weight is in the middle row, so the visit after it must still be drawn. The empty
// heights and heads of the good rows bring no note while the weight chart is shown.
TEST(GrowthChartWindow, AVisitThatCannotBeDrawnIsNotedAndTheOthersAreDrawn)
{
    frmgraph& window = openChart(u"01.03.2020"_s, boy,
                                 {{u"01.04.2020"_s, u"4000"_s, u""_s, u""_s},
                                  {u"01.05.2020"_s, u"dört"_s, u""_s, u""_s},
                                  {u"01.06.2020"_s, u"6000"_s, u""_s, u""_s}});
    EXPECT_EQ(window.List1->count(), 2);
    EXPECT_TRUE(window.lblnot->text().contains(u"01.05.2020"_s)) << window.lblnot->text().toStdString();
    EXPECT_FALSE(window.lblnot->text().contains(u"01.04.2020"_s));
    ui::unload(&window);
}

TEST(GrowthChartWindow, WithoutTheSexOrTheBirthDateTheCardIsAskedForInsteadOfAChart)
{
    // The birth date is known here, so the range is still chosen and stands in the title; only the
    // letter for the sex is missing between the brackets.
    frmgraph& window = openChart(u"01.03.2020"_s, -1, {{u"01.09.2020"_s, u"7200"_s, u"67"_s, u""_s}});
    EXPECT_FALSE(window.shownChart());
    EXPECT_EQ(window.lblnot->text(), u"Büyüme grafiği için hastanın cinsiyeti gerekli: kartta seçiniz."_s);
    EXPECT_EQ(window.windowTitle(), u"0-24 ay ()"_s);
    ui::unload(&window);

    // Now the sex is known and the birth date empty, which must give the other message.
    frmgraph& noBirth = openChart(QString(), girl, {{u"01.09.2020"_s, u"7200"_s, u"67"_s, u""_s}});
    EXPECT_FALSE(noBirth.shownChart());
    EXPECT_EQ(noBirth.lblnot->text(), u"Büyüme grafiği için kartta hastanın tam doğum tarihi gerekli."_s);
    ui::unload(&noBirth);
}

// The colour the name shows in, and how little it stands out from the colours of the surface
// it stands on (drawn without it): 21 on plain ground.
struct NameOnSurface {
    QColor colour;
    double leastContrast = 21;
    bool plain = true;
};

// The label is hidden while the surface is grabbed, as its own letters would otherwise count among
// the colours under it. Its geometry is then used as a rectangle on that picture, which holds only
// while the label is placed in Picture1's coordinates. An empty list of ground colours means plain
// ground and leaves the contrast at 21.
NameOnSurface nameOnSurface(frmgraph& window)
{
    window.lblisim->hide();
    const QImage surface = window.Picture1->grab().toImage();
    window.lblisim->show();
    // The grabbed picture is in device pixels but the geometry is in logical ones: at a ratio of
    // 2, a label at (10, 4) is found at (20, 8).
    const qreal ratio = surface.devicePixelRatio();
    const QRect name = window.lblisim->geometry();
    const QList<QColor> ground = controls::groundColours(
        surface, QRect(QPoint(int(name.left() * ratio), int(name.top() * ratio)),
                       QSize(int(name.width() * ratio), int(name.height() * ratio))));
    NameOnSurface shown{window.lblisim->palette().color(window.lblisim->foregroundRole()), 21, ground.isEmpty()};
    for (const QColor& colour : ground)
        shown.leastContrast = std::min(shown.leastContrast, controls::contrastRatio(shown.colour, colour));
    return shown;
}

// Sends a real click to the middle of the tab, so the strip must already be shown and laid out for
// the position to hit it.
void clickTab(QTabBar& strip, int index)
{
    QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.tabRect(index).center());
}

// On the lines of every chart the name stands out from each colour under it by 4.5:1; where the
// surface is plain (no chart drawn) it keeps the system highlight colour, which the printed name
// keeps too, as it prints on white paper.
TEST(GrowthChartWindow, TheNameReadsOnEveryChartAndKeepsTheHighlightColourOnPlainGround)
{
    frmgraph& window = openChart(u"01.03.2020"_s, girl, {{u"01.09.2020"_s, u"7200"_s, u"67"_s, u"43,5"_s}});
    const QColor highlight = window.palette().color(QPalette::Highlight);
    ui::show(&window);
    QApplication::processEvents();
    // An ASSERT in here leaves only this lambda, not the whole test; the trace names the tab that
    // failed.
    const auto readsOnEveryTab = [&](QTabBar& strip) {
        for (int tab = 0; tab < strip.count(); ++tab) {
            clickTab(strip, tab);
            SCOPED_TRACE(strip.tabText(tab).toStdString());
            ASSERT_EQ(strip.currentIndex(), tab);
            const NameOnSurface shown = nameOnSurface(window);
            // Without this check a label on plain ground would keep the starting contrast of 21
            // and pass the next line with nothing compared.
            EXPECT_FALSE(shown.plain) << "the name stands on the chart's lines";
            EXPECT_GE(shown.leastContrast, controls::readableContrast) << shown.colour.name().toStdString();
        }
    };
    readsOnEveryTab(*window.TabStrip1);
    // A radio button reacts only on its circle and text, so the click goes near the left edge at
    // half height, where the circle is, and not to the middle of a possibly wider widget.
    QTest::mouseClick(window.Opt18, Qt::LeftButton, {}, QPoint(4, window.Opt18->height() / 2));
    ASSERT_TRUE(window.TabStrip2->isVisible());
    readsOnEveryTab(*window.TabStrip2);

    auto recording = std::make_unique<printing::RecordingSurface>();
    // The reference is taken before the surface is moved into InstallPrinter, which then owns it;
    // it is good only as long as that printer stays installed.
    const printing::RecordingSurface& printer = *recording;
    printing::InstallPrinter(std::move(recording));
    window.mnuyazdır_Click();
    // Remembers that the name was met at all, since the colour check inside the loop would
    // otherwise pass on a page without it.
    bool named = false;
    for (const auto& operation : printer.operations())
        if (operation.text == u"Ali Can"_s) {
            named = true;
            EXPECT_EQ(operation.color, printing::colorFromWin(controls::SystemColor::Highlight));
        }
    EXPECT_TRUE(named);
    ui::unload(&window);

    // With no sex chosen no chart is drawn, which gives the plain ground for the second half of
    // the rule.
    frmgraph& noChart = openChart(u"01.03.2020"_s, -1, {{u"01.09.2020"_s, u"7200"_s, u"67"_s, u""_s}});
    ui::show(&noChart);
    QApplication::processEvents();
    const NameOnSurface plain = nameOnSurface(noChart);
    EXPECT_TRUE(plain.plain);
    EXPECT_EQ(plain.colour, highlight);
    ui::unload(&noChart);
}

TEST(GrowthChartWindow, TheReadOutFollowsTheLeftButtonAndHidesOnRelease)
{
    frmgraph& window = openChart(u"01.03.2020"_s, girl, {{u"01.09.2020"_s, u"7200"_s, u"67"_s, u""_s}});
    // The right button comes first, while the read-out is still hidden, so anything it showed
    // would be noticed.
    emit window.Picture1->MouseDown(printing::PictureBox::RightButton, 0, 10, 80);
    EXPECT_FALSE(window.Label1->isVisibleTo(&window)) << "another button shows nothing";
    emit window.Picture1->MouseDown(printing::PictureBox::LeftButton, 0, 10, 80);
    EXPECT_TRUE(window.Label1->isVisibleTo(&window));
    EXPECT_TRUE(window.Line1->isVisibleTo(&window));
    EXPECT_EQ(window.Label1->text(), u"2000 gr "_s);
    EXPECT_EQ(window.Label2->text(), u"0 Ay 0 Gün"_s);
    // The pointer is 2.5 mm past the start of the age axis, half a month at 5 mm a month, hence 15
    // days; 26 mm above the 2000 g line at 200 g each gives 7200 g.
    emit window.Picture1->MouseMove(printing::PictureBox::LeftButton, 0, 12.5, 54);
    EXPECT_EQ(window.Label1->text(), u"7200 gr "_s);
    EXPECT_EQ(window.Label2->text(), u"0 Ay 15 Gün"_s);
    EXPECT_GT(window.Line1->width(), 1) << "the horizontal line runs from the value axis to the pointer";
    emit window.Picture1->MouseUp(printing::PictureBox::LeftButton, 0, 12.5, 54);
    for (QWidget* element : std::initializer_list<QWidget*>{window.Label1, window.Label2, window.Line1, window.Line2})
        EXPECT_FALSE(element->isVisibleTo(&window));
    ui::unload(&window);
}

TEST(GrowthChartWindow, PrintsTheNameWithoutStarsTheDateAndTheChart)
{
    const QString file = printToPdf(u"chart.pdf"_s);
    frmgraph& window = openChart(u"01.03.2020"_s, girl, {{u"01.09.2020"_s, u"7200"_s, u"67"_s, u""_s}});
    window.mnuyazdır_Click();
    ASSERT_TRUE(QFile::exists(file));
    const QString text = windowtest::pdfText(file);
    EXPECT_TRUE(text.contains(u"Ali Can"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Can*"_s));
    EXPECT_TRUE(text.contains(u"15.06.2024"_s));
    // The percentile labels and the unit belong to the chart's own texts, so finding them shows
    // that the chart was printed and not only the heading.
    for (const char* label : {"%3", "%50", "%97", "gr"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(label))) << label;
    // The extracted text has one form feed for a page, so a second one would mean that the chart
    // spilled over.
    EXPECT_EQ(text.count(u'\f'), 1);
    ui::unload(&window);
}

TEST(GrowthChartWindow, ThePreviewPageShowsTheWindowsChartBelowTheNameAndPrintsFromThePreview)
{
    auto recording = std::make_unique<printing::RecordingSurface>();
    const printing::RecordingSurface& printer = *recording;
    printing::InstallPrinter(std::move(recording));
    frmgraph& window = openChart(u"01.03.2020"_s, girl,
                                 {{u"01.05.2020"_s, u"5000"_s, u""_s, u""_s}, {u"01.09.2020"_s, u"7200"_s, u""_s, u""_s}});
    const std::vector<QPointF> points = listedPoints(window);
    ASSERT_EQ(points.size(), 2u);
    bool previewed = false;
    // The answer is set up before the preview is opened, because the call that opens it returns
    // only when the dialog is done. The flag proves that the checks inside ran.
    ui::testing::answerModal<frmprewive>([&](frmprewive& preview) {
        previewed = true;
        printing::PictureBox& page = *preview.piconiz;
        // Point reads its arguments in the page's scale, so the page is put in millimetres to
        // match the listed points.
        page.SetScaleMode(printing::ScaleMode::Millimeters);
        // Each red dot of the window stands on the page 35 mm right and 50 mm down, where the
        // window's chart is drawn again; off the dots the page is not red.
        for (const QPointF& point : points) {
            EXPECT_TRUE(isRed(window.Picture1->Point(point)));
            EXPECT_TRUE(isRed(page.Point(point + QPointF(35, 50))));
            // Probes 10 mm above the dot. The two dots are about 20 mm apart sideways, so the
            // probe for one can't land on the other.
            EXPECT_FALSE(isRed(page.Point(point + QPointF(35, 40))));
        }
        preview.mnuyazdır->trigger();
    });
    window.mnuonizleme_Click();
    EXPECT_TRUE(previewed);
    bool named = false;
    for (const auto& operation : printer.operations())
        named = named || operation.text == u"Ali Can"_s;
    EXPECT_TRUE(named) << "Print in the preview printed the page";
    // Read once the preview is over, so that text left behind by the preview or by its Print
    // command fails here.
    EXPECT_TRUE(yazdirilsin.isEmpty());
    ui::unload(&window);
}

TEST(GrowthChartWindow, TheEnlargedViewDrawsTheChartAtTheScreensWidthInItsProportions)
{
    frmgraph& window = openChart(u"01.03.2020"_s, girl, {{u"01.09.2020"_s, u"7200"_s, u""_s, u""_s}});
    const QSizeF surface = window.surfaceMillimetres();
    bool shown = false;
    ui::testing::answerModal<frmmax>([&](frmmax& enlarged) {
        shown = true;
        EXPECT_EQ(enlarged.lblisim->text(), chartChild) << "the enlarged view keeps the stars";
        const double ratio = static_cast<double>(enlarged.Image1->height()) / enlarged.Image1->width();
        EXPECT_NEAR(ratio, surface.height() / surface.width(), 0.01);
        // The point is used unscaled: the enlarged surface takes the same chart millimetres, only
        // drawn larger.
        const QPointF dot = window.chart().points.front();
        EXPECT_TRUE(isRed(enlarged.Image1->Point(dot)));
        // The texts grow with the chart: a label is as high in the chart's millimetres as on
        // the window's own chart, so it keeps its place over its line.
        const double enlargedTwipsPerMillimetre = enlarged.Image1->Width() / surface.width();
        // The window's own chart has 1440 / 25.4, about 56.7 twips to the millimetre; the enlarged
        // one must exceed 1.2 times that, about 68.
        EXPECT_GT(enlargedTwipsPerMillimetre, 1.2 * 1440 / 25.4) << "the view is enlarged";
        // Line heights come in twips, so each is divided by its own chart's scale to compare both
        // in chart millimetres. A font left at its old size would come out lower here and fail,
        // beyond the 8% left for font sizes.
        const double labelHeight =
            printing::TextMeasure::lineHeight(enlarged.Image1->Font()) / enlargedTwipsPerMillimetre;
        const double ownLabelHeight = printing::TextMeasure::lineHeight(window.Picture1->Font()) / (1440 / 25.4);
        EXPECT_NEAR(labelHeight, ownLabelHeight, 0.08 * ownLabelHeight);
        enlarged.ButÇık->click();
    });
    window.Picture1_DblClick();
    EXPECT_TRUE(shown);
    ui::unload(&window);
}

TEST(GrowthChartWindow, TheGrowthRecordWindowOpensItOnItsVisitsOnlyWhenThereAreSome)
{
    // This test goes through the record window instead of openChart, so it fixes the clock and
    // fills the card itself.
    basic::setClockForTest(QDateTime(QDate(2021, 6, 15), QTime(10, 0)));
    loadMain(chartChild, u"01.01.2020"_s);
    setSex(boy);
    frmpersantil& record = ui::Windows::get<frmpersantil>();
    // The toolbar button and the menu item are separate ways to the chart, and both must be closed
    // until a visit is saved.
    EXPECT_FALSE(record.tbToolBar->ButtonEnabled(u"grafik"_s));
    EXPECT_FALSE(record.menuItem(u"mnugrafik"_s)->isEnabled());
    record.txttarih->setDate(QDate(2020, 7, 1));
    record.txtkilo->setText(u"7000"_s);
    // Everything after this depends on the saved visit, so a refused save ends the test.
    ASSERT_TRUE(record.Kaydet());
    EXPECT_TRUE(record.tbToolBar->ButtonEnabled(u"grafik"_s));
    EXPECT_TRUE(record.menuItem(u"mnugrafik"_s)->isEnabled());
    bool opened = false;
    ui::testing::answerModal<frmgraph>([&](frmgraph& chart) {
        opened = true;
        EXPECT_EQ(chart.lblisim->text(), chartChild);
        // Only a weight was entered, which is enough for one point on the weight chart. The visit
        // is at six months, so the infant range is expected.
        EXPECT_EQ(chart.List1->count(), 1);
        EXPECT_TRUE(chart.Opt24->isChecked());
        chart.close();
    });
    record.tbToolBar_ButtonClick(u"grafik"_s);
    EXPECT_TRUE(opened);
    ui::unload(&record);
}

} // namespace
