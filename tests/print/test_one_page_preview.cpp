// The one-page preview: the page drawn by a record window's preview, shown fitted, at half
// and at full size, scrolled, and handed back for printing.

#include "PrintTestSupport.h"
#include "core/ProgramVariables.h"
#include "platform/controls/Label.h"
#include "platform/controls/Twips.h"
#include "platform/print/PictureBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "print/ReportCommands.h"
#include "print/frmprewive.h"
#include "support/ChildProcess.h"

#include <QAction>
#include <QApplication>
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

// The view holds the page and the guides' room around it: 1700 twips on either side, 2000
// above and below, 15400 x 21000 twips at full size.
constexpr double viewWidth = 15400;
constexpr double viewHeight = 21000;
constexpr double bar = 230;

// Inner area 6000 x 4000: the page's width fills the view beside the vertical bar its height
// needs (f = 15400 / 5770), at the top of the page. Each click enlarges the page by half again
// about the point clicked, down to 0.6 page twips a view twip; the next click fits the width
// again.
TEST_F(OnePagePreview, OpensWithThePagesWidthFittedAndClicksEnlargeIt)
{
    std::unique_ptr<SampleReportWindow> window(sampleReport());
    preview(*window, [](frmprewive& shown) {
        resizeChildTo(shown, *shown.inner, QSizeF(6000, 4000));
        const QSizeF area = shown.innerTwips();
        const double fitted = viewWidth / (area.width() - bar);
        EXPECT_NEAR(shown.factor(), fitted, 1e-6);
        EXPECT_TRUE(shown.fitted());
        expectRect(shown.viewTwips(), QRectF(0, 0, viewWidth / fitted, viewHeight / fitted));
        EXPECT_NEAR(shown.KS->text().toDouble(), shown.factor(), 1e-4);
        EXPECT_FALSE(shown.SclDüşey->isHidden());
        EXPECT_TRUE(shown.Sclyatay->isHidden());
        EXPECT_EQ(shown.SclDüşey->value(), 0);

        QList<double> factors;
        for (int click = 0; click < 5; ++click) {
            clickView(shown, QPointF(1500, 1500));
            factors << shown.factor();
        }
        EXPECT_NEAR(factors[0], fitted / 1.5, 1e-6);
        EXPECT_NEAR(factors[1], fitted / 2.25, 1e-6);
        EXPECT_NEAR(factors[2], fitted / 3.375, 1e-6);
        EXPECT_NEAR(factors[3], 0.6, 1e-6);
        EXPECT_NEAR(factors[4], fitted, 1e-6);
        EXPECT_TRUE(shown.fitted());
        shown.mnucik->trigger();
    });
}

// A window taller than the page's proportions holds the whole page at its width: no bar, the
// view as wide as the window and centred in its height.
TEST_F(OnePagePreview, ATallWindowFitsThePagesWidthWithoutABar)
{
    std::unique_ptr<SampleReportWindow> window(sampleReport());
    preview(*window, [](frmprewive& shown) {
        resizeChildTo(shown, *shown.inner, QSizeF(4000, 6000));
        const QSizeF area = shown.innerTwips();
        EXPECT_NEAR(shown.factor(), viewWidth / area.width(), 1e-6);
        EXPECT_NEAR(shown.viewTwips().width(), area.width(), 15);
        EXPECT_NEAR(shown.viewTwips().top(), (area.height() - shown.viewTwips().height()) / 2, 15);
        EXPECT_TRUE(shown.SclDüşey->isHidden());
        shown.mnucik->trigger();
    });
}

// The page point clicked stays under the pointer: a click on the name line's start enlarges
// the page with that point where it was (within a pixel), and the bars follow the view.
TEST_F(OnePagePreview, AClickZoomsAboutThePointClicked)
{
    std::unique_ptr<SampleReportWindow> window(sampleReport());
    preview(*window, [](frmprewive& shown) {
        resizeChildTo(shown, *shown.inner, QSizeF(9000, 6000));
        const QPointF namePoint(1200, 2100);
        const QPointF before = shown.innerPointOf(namePoint);
        clickView(shown, before - shown.viewTwips().topLeft());
        EXPECT_LT(shown.factor(), viewWidth / (shown.innerTwips().width() - bar));
        const QPointF after = shown.innerPointOf(namePoint);
        EXPECT_NEAR(after.x(), before.x(), 30);
        EXPECT_NEAR(after.y(), before.y(), 30);
        EXPECT_FALSE(shown.Sclyatay->isHidden());
        EXPECT_NEAR(shown.Sclyatay->value(), -shown.viewTwips().left(), 1);
        EXPECT_NEAR(shown.SclDüşey->value(), -shown.viewTwips().top(), 1);
        EXPECT_EQ(shown.picgor->pos(), controls::twipsToPixels(shown.viewTwips().topLeft().toPoint()));
        shown.mnucik->trigger();
    });
}

// The keys as the user presses them in the shown window: + enlarges and - reduces about the
// middle of the view, - down to the whole page in the window; PageDown and PageUp scroll nine
// tenths of the room, End goes to the page's bottom and Home back to its top.
TEST_F(OnePagePreview, KeysZoomAndScroll)
{
    std::unique_ptr<SampleReportWindow> window(sampleReport());
    preview(*window, [](frmprewive& shown) {
        resizeChildTo(shown, *shown.inner, QSizeF(9000, 6000));
        const QSizeF area = shown.innerTwips();
        const double fitted = shown.factor();
        const auto press = [&shown](Qt::Key key) {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused && focused->window() == &shown ? focused : &shown, key);
        };
        press(Qt::Key_Plus);
        EXPECT_NEAR(shown.factor(), fitted / 1.5, 1e-6);
        press(Qt::Key_Minus);
        EXPECT_NEAR(shown.factor(), fitted, 1e-6);
        EXPECT_TRUE(shown.fitted());
        press(Qt::Key_Minus);
        press(Qt::Key_Minus);
        press(Qt::Key_Minus);
        const double whole = std::max(viewWidth / area.width(), viewHeight / area.height());
        EXPECT_NEAR(shown.factor(), whole, 1e-6);
        EXPECT_LE(shown.viewTwips().height(), area.height() + 1);
        EXPECT_TRUE(shown.SclDüşey->isHidden());

        press(Qt::Key_Plus);
        press(Qt::Key_Plus);
        press(Qt::Key_Plus);
        shown.SclDüşey->setValue(0);
        press(Qt::Key_PageDown);
        EXPECT_NEAR(shown.SclDüşey->value(), 0.9 * area.height(), 2);
        EXPECT_NEAR(shown.viewTwips().top(), -shown.SclDüşey->value(), 1);
        press(Qt::Key_PageUp);
        EXPECT_EQ(shown.SclDüşey->value(), 0);
        press(Qt::Key_End);
        EXPECT_EQ(shown.SclDüşey->value(), shown.SclDüşey->maximum());
        EXPECT_NEAR(shown.viewTwips().bottom(), area.height() - (shown.Sclyatay->isHidden() ? 0 : bar), 16);
        press(Qt::Key_Home);
        EXPECT_EQ(shown.SclDüşey->value(), 0);
        EXPECT_EQ(shown.viewTwips().top(), 0);
        shown.mnucik->trigger();
    });
}

// The view shows the whole page inside the dotted guides: what is drawn at its top left
// corner and near its bottom right corner both appear, 1700 twips right of and 2000 below the
// guides' corner, and the guides stand left of and above everything drawn.
TEST_F(OnePagePreview, TheViewShowsTheWholePageInsideTheGuides)
{
    std::unique_ptr<SampleReportWindow> window(sampleReport());
    preview(*window, [](frmprewive& shown) {
        printing::PictureBox& page = *shown.piconiz;
        page.Line(QPointF(0, 0), QPointF(600, 600), QColor(Qt::red), printing::LineShape::FilledBox);
        page.Line(QPointF(11000, 16000), QPointF(11900, 16900), QColor(Qt::red),
                  printing::LineShape::FilledBox);
        resizeChildTo(shown, *shown.inner, QSizeF(6000, 4000));
        // At full size (f = 1): a view pixel is 15 twips.
        while (shown.factor() > 1.01)
            QTest::keyClick(&shown, Qt::Key_Plus);
        const double f = shown.factor();
        const QImage& view = shown.picgor->image();
        const auto at = [&view, f](double x, double y) {
            return view.pixelColor(int(x / f / 15 * view.devicePixelRatio()), int(y / f / 15 * view.devicePixelRatio()));
        };
        EXPECT_EQ(at(1700 + 300, 2000 + 300), QColor(Qt::red));
        EXPECT_EQ(at(1700 + 11400, 2000 + 16400), QColor(Qt::red));
        EXPECT_NE(at(1000, 1000), QColor(Qt::red));
        // A dotted guide at the page's left edge, from top to bottom.
        int guide = 0;
        const int guideX = int(1700 / f / 15);
        for (int y = 0; y < view.height(); ++y)
            for (int x = guideX - 1; x <= guideX + 1; ++x)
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
            EXPECT_EQ(shown.factor(), fitted);
            EXPECT_TRUE(shown.fitted());
        }
        shown.showMinimized();
        resizeChildTo(shown, *shown.inner, QSizeF(4000, 6000));
        shown.showNormal();
        resizeChildTo(shown, *shown.inner, QSizeF(4000, 6000));
        EXPECT_NEAR(shown.factor(), viewWidth / shown.innerTwips().width(), 1e-6);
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
