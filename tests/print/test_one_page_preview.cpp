// The one-page preview: the page drawn by a record window's preview, shown fitted, at half
// and at full size, scrolled, and handed back for printing.

#include "PrintTestSupport.h"
#include "core/ProgramVariables.h"
#include "platform/controls/Label.h"
#include "platform/print/PictureBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "print/ReportCommands.h"
#include "print/frmprewive.h"
#include "support/ChildProcess.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

using namespace printtest;

namespace {

using OnePagePreview = PrintTest;

// Clicks the view at a point given in view twips, as the user does: the pointer moves there
// first, so the window knows where the click was.
void clickView(frmprewive& preview, QPointF twips)
{
    const QPoint at(qRound(twips.x() / 15), qRound(twips.y() / 15));
    QTest::mouseMove(preview.picgor, at);
    QTest::mouseClick(preview.picgor, Qt::LeftButton, Qt::NoModifier, at);
}

void expectRect(const QRectF& actual, const QRectF& expected)
{
    EXPECT_NEAR(actual.left(), expected.left(), 10);
    EXPECT_NEAR(actual.top(), expected.top(), 10);
    EXPECT_NEAR(actual.width(), expected.width(), 10);
    EXPECT_NEAR(actual.height(), expected.height(), 10);
}

// Shows a sample report's preview; `act` acts in the shown window and closes it.
void preview(SampleReportWindow& window, std::function<void(frmprewive&)> act)
{
    ui::testing::answerModal<frmprewive>(std::move(act));
    reportPreviewCommand(window);
}

SampleReportWindow* sampleReport()
{
    auto* window = new SampleReportWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->lblisim->setText(QStringLiteral("Ayşe Yılmaz"));
    window->fields = {{QStringLiteral("Şikayet"), QStringLiteral("Baş ağrısı")}};
    window->setTemplate(7);
    return window;
}

// The preview window shows the page the window drew, under the language's caption and menu,
// and Exit prints nothing.
TEST_F(OnePagePreview, ShowsThePageAndExitPrintsNothing)
{
    std::unique_ptr<SampleReportWindow> window(sampleReport());
    printing::RecordingSurface& printer = recordingPrinter();
    preview(*window, [](frmprewive& shown) {
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("Önizleme"));
        EXPECT_EQ(shown.mnudosya->title(), QStringLiteral("&Dosya"));
        EXPECT_EQ(shown.mnuyazdır->text(), QStringLiteral("&Yazdır"));
        EXPECT_EQ(shown.mnucik->text(), QStringLiteral("&Çık"));
        EXPECT_EQ(shown.piconiz->sizeTwips(), QSizeF(12000, 17000));
        EXPECT_TRUE(shown.fitted());
        // The name line was drawn at X 1200, Y 2100 of the page.
        int dark = 0;
        for (int y = 2100 / 15; y < 2100 / 15 + 12; ++y)
            for (int x = 1200 / 15; x < 1200 / 15 + 30; ++x)
                dark += shown.piconiz->image().pixelColor(x, y).lightness() < 100;
        EXPECT_GT(dark, 10);
        shown.mnucik->trigger();
    });
    EXPECT_TRUE(printer.operations().isEmpty());
    EXPECT_TRUE(yazdirilsin.isEmpty());
    EXPECT_FALSE(ui::Windows::isLoaded<frmprewive>());

    // The close box prints nothing either.
    preview(*window, [](frmprewive& shown) { shown.close(); });
    EXPECT_TRUE(printer.operations().isEmpty());
    EXPECT_FALSE(ui::Windows::isLoaded<frmprewive>());
}

// Print in the preview hands the page back: the window prints it afresh, once.
TEST_F(OnePagePreview, PrintHandsThePageBackToTheWindow)
{
    std::unique_ptr<SampleReportWindow> window(sampleReport());
    printing::RecordingSurface& printer = recordingPrinter();
    preview(*window, [](frmprewive& shown) { shown.mnuyazdır->trigger(); });
    EXPECT_EQ(drawnText(printer), QStringLiteral("İsim: Ayşe Yılmaz15.03.2024Şikayet : Baş ağrısı"));
    int ends = 0;
    for (const Operation& operation : printer.operations())
        ends += operation.kind == Kind::EndDoc;
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(yazdirilsin.isEmpty());
}

// Inner area 6000 x 4000: the page fitted to 1/1.22 of the height (f = 5.185), the view
// 2314 x 3279 centred at 1843, 361, no scroll bars. A click steps to half size (6000 x 8500;
// only the vertical bar, of the full height, Max 4500), the next to full size (both bars and
// the corner box, Max 17000 - H and 12000 - W), the next back to the fitted page.
TEST_F(OnePagePreview, ClicksStepThroughFitHalfAndFullSize)
{
    std::unique_ptr<SampleReportWindow> window(sampleReport());
    preview(*window, [](frmprewive& shown) {
        resizeChildTo(shown, *shown.inner, QSizeF(6000, 4000));
        const QSizeF area = shown.innerTwips();
        EXPECT_NEAR(shown.factor(), 17000 * 1.22 / 4000, 0.02);
        expectRect(shown.viewTwips(), QRectF(1843, 361, 2314, 3279));
        EXPECT_NEAR(shown.KS->text().toDouble(), shown.factor(), 1e-4);
        EXPECT_TRUE(shown.SclDüşey->isHidden());
        EXPECT_TRUE(shown.Sclyatay->isHidden());

        clickView(shown, QPointF(0, 0));
        EXPECT_EQ(shown.factor(), 2);
        EXPECT_FALSE(shown.fitted());
        EXPECT_EQ(shown.viewTwips().size(), QSizeF(6000, 8500));
        EXPECT_FALSE(shown.SclDüşey->isHidden());
        EXPECT_TRUE(shown.Sclyatay->isHidden());
        EXPECT_TRUE(shown.Picköşe->isHidden());
        EXPECT_NEAR(shown.SclDüşey->maximum(), 8500 - area.height(), 1);
        EXPECT_EQ(shown.SclDüşey->height(), shown.inner->height());

        clickView(shown, QPointF(0, 0));
        EXPECT_EQ(shown.factor(), 1);
        EXPECT_EQ(shown.viewTwips().size(), QSizeF(12000, 17000));
        EXPECT_FALSE(shown.SclDüşey->isHidden());
        EXPECT_FALSE(shown.Sclyatay->isHidden());
        EXPECT_FALSE(shown.Picköşe->isHidden());
        EXPECT_NEAR(shown.SclDüşey->maximum(), 17000 - area.height(), 1);
        EXPECT_NEAR(shown.Sclyatay->maximum(), 12000 - area.width(), 1);
        EXPECT_NEAR(shown.SclDüşey->height() * 15, area.height() - 230, 15);
        EXPECT_NEAR(shown.Sclyatay->width() * 15, area.width() - 230, 15);

        clickView(shown, QPointF(0, 0));
        EXPECT_TRUE(shown.fitted());
        EXPECT_NEAR(shown.factor(), 17000 * 1.22 / 4000, 0.02);
        EXPECT_TRUE(shown.SclDüşey->isHidden());
        EXPECT_TRUE(shown.Sclyatay->isHidden());
        EXPECT_TRUE(shown.Picköşe->isHidden());
        shown.mnucik->trigger();
    });
}

// A window taller than wide fits the page's width: inner 4000 x 6000 gives f = 3.66, the
// view 3279 x 4645 at 361, 678.
TEST_F(OnePagePreview, ATallWindowFitsThePagesWidth)
{
    std::unique_ptr<SampleReportWindow> window(sampleReport());
    preview(*window, [](frmprewive& shown) {
        resizeChildTo(shown, *shown.inner, QSizeF(4000, 6000));
        EXPECT_NEAR(shown.factor(), 12000 * 1.22 / 4000, 0.02);
        expectRect(shown.viewTwips(), QRectF(361, 678, 3279, 4645));
        shown.mnucik->trigger();
    });
}

// A click at view point (1500, 3000) at half size: at full size the bars stand at 3000 and
// 1500, the view at Top -3000, Left -1500. Resizing keeps the factor and puts the bars back
// to the view's top left.
TEST_F(OnePagePreview, TheClickedPointBecomesTheScrollOffset)
{
    std::unique_ptr<SampleReportWindow> window(sampleReport());
    preview(*window, [](frmprewive& shown) {
        resizeChildTo(shown, *shown.inner, QSizeF(6000, 4000));
        clickView(shown, QPointF(0, 0));
        clickView(shown, QPointF(1500, 3000));
        EXPECT_EQ(shown.factor(), 1);
        EXPECT_EQ(shown.SclDüşey->value(), 3000);
        EXPECT_EQ(shown.Sclyatay->value(), 1500);
        EXPECT_EQ(shown.picgor->pos(), QPoint(-100, -200));

        shown.SclDüşey->setValue(4500);
        EXPECT_EQ(shown.picgor->y(), -300);

        resizeChildTo(shown, *shown.inner, QSizeF(7005, 5010));
        EXPECT_EQ(shown.factor(), 1);
        EXPECT_EQ(shown.SclDüşey->value(), 0);
        EXPECT_EQ(shown.picgor->pos(), QPoint(0, 0));
        shown.mnucik->trigger();
    });
}

// The view shows the whole page: what is drawn at its top left corner and near its bottom
// right corner both appear, framed by the dotted margin guides.
TEST_F(OnePagePreview, TheViewShowsTheWholePage)
{
    std::unique_ptr<SampleReportWindow> window(sampleReport());
    preview(*window, [](frmprewive& shown) {
        printing::PictureBox& page = *shown.piconiz;
        page.Line(QPointF(0, 0), QPointF(600, 600), QColor(Qt::red), printing::LineShape::FilledBox);
        page.Line(QPointF(11000, 16000), QPointF(11900, 16900), QColor(Qt::red),
                  printing::LineShape::FilledBox);
        resizeChildTo(shown, *shown.inner, QSizeF(6000, 4000));
        clickView(shown, QPointF(0, 0));
        ASSERT_EQ(shown.factor(), 2);
        const QImage& view = shown.picgor->image();
        EXPECT_EQ(view.pixelColor(5, 5), QColor(Qt::red));
        EXPECT_EQ(view.pixelColor(11400 / 30, 16400 / 30), QColor(Qt::red));
        // A dotted guide at page X 1700, from top to bottom.
        int guide = 0;
        for (int y = 0; y < view.height(); ++y)
            for (int x = 55; x <= 58; ++x)
                guide += view.pixelColor(x, y).lightness() < 128;
        EXPECT_GT(guide, view.height() / 4);
        shown.mnucik->trigger();
    });
}

// A minimised window, or one without room for its bars, keeps its factor and view as they
// were; sizing it up again refits the page.
TEST_F(OnePagePreview, StaysSoundWithoutRoom)
{
    std::unique_ptr<SampleReportWindow> window(sampleReport());
    preview(*window, [](frmprewive& shown) {
        resizeChildTo(shown, *shown.inner, QSizeF(6000, 4000));
        const double fitted = shown.factor();
        const QRectF view = shown.viewTwips();
        for (const QSizeF tiny : {QSizeF(0, 0), QSizeF(150, 4000), QSizeF(6000, 0)}) {
            resizeChildTo(shown, *shown.inner, tiny);
            EXPECT_EQ(shown.factor(), fitted);
            EXPECT_EQ(shown.viewTwips(), view);
            clickView(shown, QPointF(0, 0));
            EXPECT_TRUE(shown.fitted());
        }
        shown.showMinimized();
        resizeChildTo(shown, *shown.inner, QSizeF(4000, 6000));
        shown.showNormal();
        resizeChildTo(shown, *shown.inner, QSizeF(4000, 6000));
        EXPECT_NEAR(shown.factor(), 12000 * 1.22 / 4000, 0.02);
        shown.mnucik->trigger();
    });
}

// The preview opens large enough to read the fitted page (most of the screen's height or
// width, in the design's proportions, inside the screen), and Esc closes it as Exit does.
TEST_F(OnePagePreview, OpensAtAReadableSizeAndEscClosesIt)
{
    std::unique_ptr<SampleReportWindow> window(sampleReport());
    printing::RecordingSurface& printer = recordingPrinter();
    preview(*window, [](frmprewive& shown) {
        const QRect area = shown.screen()->availableGeometry();
        const QSize outer = shown.frameGeometry().size();
        EXPECT_GE(std::max(double(outer.height()) / area.height(), double(outer.width()) / area.width()), 0.8);
        EXPECT_TRUE(area.contains(shown.frameGeometry()));
        EXPECT_NEAR(double(shown.width()) / shown.height(), 6375.0 / 4890, 0.01);
        shown.picgor->setFocus();
        QTest::keyClick(shown.picgor, Qt::Key_Escape);
        EXPECT_FALSE(shown.isVisible());
    });
    EXPECT_FALSE(ui::Windows::isLoaded<frmprewive>());
    EXPECT_TRUE(printer.operations().isEmpty());
    EXPECT_TRUE(yazdirilsin.isEmpty());
}

// In a process whose screen has a device pixel ratio of 2, the page and its view keep two
// image pixels per screen pixel, so the preview is as sharp as the rest of the windows.
TEST(DISABLED_OnePagePreviewWorker, TellsThePixelsOfThePageAndItsView)
{
    if (testsupport::childWork().isEmpty())
        GTEST_SKIP() << "run by the preview's pixel ratio test";
    std::unique_ptr<SampleReportWindow> window(sampleReport());
    QByteArray told;
    preview(*window, [&told](frmprewive& shown) {
        const QSize view = shown.picgor->size();
        told = "ratio " + QByteArray::number(shown.devicePixelRatioF()) + " page " +
               QByteArray::number(shown.piconiz->image().width()) + "x" +
               QByteArray::number(shown.piconiz->image().height()) + " view " +
               QByteArray::number(shown.picgor->image().width() == qRound(view.width() * shown.devicePixelRatioF()));
        shown.mnucik->trigger();
    });
    testsupport::tellParent(told);
}

TEST(OnePagePreviewPixels, APageOnAScreenOfPixelRatioTwoKeepsTwiceThePixels)
{
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    qputenv("QT_SCALE_FACTOR", "2");
    testsupport::ChildProcess child(QStringLiteral("DISABLED_OnePagePreviewWorker.TellsThePixelsOfThePageAndItsView"),
                                    QStringLiteral("tell"));
    if (scale.isNull())
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", scale);
    ASSERT_TRUE(child.waitForEnd(60000));
    const QList<QByteArray> lines = child.lines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), QByteArray("ratio 2 page 1600x2267 view 1"));
}

} // namespace
