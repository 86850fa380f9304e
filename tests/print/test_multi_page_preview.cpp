// The multi-page preview: a report of several pages previewed page by page, zoomed from 25%
// to 200%, laid out with its scroll bars and shadow, handed back for printing, and its size
// kept between previews.

#include "PrintTestSupport.h"
#include "core/PreviewSettings.h"
#include "core/ProgramVariables.h"
#include "platform/controls/Toolbar.h"
#include "platform/print/PictureBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "print/ReportCommands.h"
#include "print/frmpreview1.h"
#include "print/frmprewive.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

using namespace printtest;

namespace {

using MultiPagePreview = PrintTest;

bool enabled(frmpreview1& preview, const char* key)
{
    return preview.Toolbar1->ButtonEnabled(QString::fromLatin1(key));
}

void press(frmpreview1& preview, const char* key)
{
    preview.Toolbar1->Button(QString::fromLatin1(key))->trigger();
}

std::unique_ptr<SampleReportWindow> threePageReport()
{
    auto window = std::make_unique<SampleReportWindow>();
    window->lblisim->setText(QStringLiteral("Ayşe Yılmaz"));
    for (int i = 1; i <= 130; ++i)
        window->fields.append({QStringLiteral("Satır %1").arg(i), QStringLiteral("değer")});
    window->setTemplate(7);
    imzametni = QStringLiteral("Dr. Kemal Öztürk");
    return window;
}

// A page picture of the preview page's size with a mark in it.
printing::Picture page(QColor mark)
{
    QImage image(800, 1133, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixelColor(10, 10, mark);
    return printing::Picture(image, 15);
}

// A report of three pages opens in the multi-page preview on page 1 at 100%: "pre" is off,
// "post" steps to page 3, where it goes off; the view shows each page in turn.
TEST_F(MultiPagePreview, AReportOfSeveralPagesIsSteppedThroughPageByPage)
{
    auto window = threePageReport();
    printing::RecordingSurface& printer = recordingPrinter();
    ui::testing::answerModal<frmpreview1>([](frmpreview1& shown) {
        EXPECT_FALSE(ui::Windows::isLoaded<frmprewive>());
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("Önizleme"));
        EXPECT_EQ(shown.pageCount(), 3);
        EXPECT_EQ(shown.pagenoTag(), QStringLiteral("3"));
        EXPECT_EQ(shown.pageno->text(), QStringLiteral("1"));
        EXPECT_EQ(shown.txtsize->text(), QStringLiteral("100%"));
        EXPECT_FALSE(enabled(shown, "pre"));
        EXPECT_TRUE(enabled(shown, "post"));
        const QImage first = shown.Picture1->image().copy();

        press(shown, "post");
        EXPECT_EQ(shown.pageno->text(), QStringLiteral("2"));
        EXPECT_TRUE(enabled(shown, "pre"));
        EXPECT_NE(shown.Picture1->image(), first);
        press(shown, "post");
        EXPECT_EQ(shown.pageno->text(), QStringLiteral("3"));
        EXPECT_FALSE(enabled(shown, "post"));
        press(shown, "post");
        EXPECT_EQ(shown.pageno->text(), QStringLiteral("3"));
        press(shown, "pre");
        press(shown, "pre");
        EXPECT_EQ(shown.pageno->text(), QStringLiteral("1"));
        EXPECT_EQ(shown.Picture1->image(), first);
        press(shown, "exitt");
    });
    reportPreviewCommand(*window);
    EXPECT_TRUE(printer.operations().isEmpty());
    EXPECT_TRUE(yazdirilsin.isEmpty());

    // The close box prints nothing either.
    ui::testing::answerModal<frmpreview1>([](frmpreview1& shown) { shown.close(); });
    reportPreviewCommand(*window);
    EXPECT_TRUE(printer.operations().isEmpty());
    EXPECT_FALSE(ui::Windows::isLoaded<frmpreview1>());
}

// Print in the multi-page preview prints the whole report afresh.
TEST_F(MultiPagePreview, PrintHandsTheReportBack)
{
    auto window = threePageReport();
    printing::RecordingSurface& printer = recordingPrinter();
    ui::testing::answerModal<frmpreview1>([](frmpreview1& shown) { press(shown, "print"); });
    reportPreviewCommand(*window);
    EXPECT_EQ(printer.operations().last().kind, Kind::EndDoc);
    EXPECT_EQ(printer.operations().last().page, 3);
    EXPECT_TRUE(yazdirilsin.isEmpty());
}

// Zoom from 100% in steps of 25 down to 25% and up to 200%, where the buttons go off; a
// click on the page enlarges it to 200%, and a click on the enlarged page brings it back to
// 100% (another button's click changes nothing). The view takes the zoom's share of the
// page's full size.
TEST_F(MultiPagePreview, ZoomsBetween25And200Percent)
{
    frmpreview1& preview = ui::Windows::get<frmpreview1>();
    preview.addPage(page(Qt::red));
    preview.pageno->setText(QStringLiteral("1"));
    preview.txtsize->setText(QStringLiteral("100%"));
    EXPECT_FALSE(enabled(preview, "pre"));
    EXPECT_FALSE(enabled(preview, "post"));
    const QSizeF fitted = preview.Picture1->sizeTwips();
    // The preview page's 17000 twips are 1133 whole pixels.
    EXPECT_EQ(fitted, QSizeF(12000, 16995));

    for (const char* expected : {"75%", "50%", "25%"}) {
        EXPECT_TRUE(enabled(preview, "small"));
        press(preview, "small");
        EXPECT_EQ(preview.txtsize->text(), QString::fromLatin1(expected));
    }
    EXPECT_FALSE(enabled(preview, "small"));
    EXPECT_NEAR(preview.Picture1->sizeTwips().width(), fitted.width() / 4, 15);
    EXPECT_NEAR(preview.Picture1->sizeTwips().height(), fitted.height() / 4, 15);
    for (int step = 0; step < 7; ++step)
        press(preview, "big");
    EXPECT_EQ(preview.txtsize->text(), QStringLiteral("200%"));
    EXPECT_FALSE(enabled(preview, "big"));
    EXPECT_NEAR(preview.Picture1->sizeTwips().width(), fitted.width() * 2, 15);
    EXPECT_NEAR(preview.Picture1->sizeTwips().height(), fitted.height() * 2, 15);

    for (const auto& [from, to] :
         {std::pair{"100%", "200%"}, std::pair{"200%", "100%"}, std::pair{"75%", "200%"}}) {
        preview.txtsize->setText(QString::fromLatin1(from));
        QTest::mouseClick(preview.Picture1, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(preview.txtsize->text(), QString::fromLatin1(to)) << from;
    }
    preview.txtsize->setText(QStringLiteral("100%"));
    QTest::mouseClick(preview.Picture1, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(preview.txtsize->text(), QStringLiteral("100%"));
}

// Shows the preview modally with one page, on page 1 at 100%, as the callers do.
void showOnePage()
{
    frmpreview1& preview = ui::Windows::get<frmpreview1>();
    preview.addPage(page(Qt::red));
    preview.pageno->setText(QStringLiteral("1"));
    preview.txtsize->setText(QStringLiteral("100%"));
    ui::showModal(&preview);
}

QRectF twipsOf(const QWidget* widget)
{
    return QRectF(widget->x() * 15.0, widget->y() * 15.0, widget->width() * 15.0, widget->height() * 15.0);
}

// At 100% the page is shown at its full size whatever the window's size: the view stays 12000
// x 16995 twips below the 420 high toolbar, a window smaller than the page scrolls it, and a
// window larger than it shows it whole, centred, without bars. The zoom the box names is the
// share of the page on paper, as the invoice and the statement set it.
TEST_F(MultiPagePreview, AtHundredPercentThePageIsShownAtItsFullSizeInAnyWindow)
{
    ui::testing::answerModal<frmpreview1>([](frmpreview1& shown) {
        for (const QSizeF inner : {QSizeF(6525, 4965), QSizeF(9000, 7000), QSizeF(18000, 21000)}) {
            resizeChildTo(shown, shown, inner);
            const QRectF view = twipsOf(shown.Picture1);
            EXPECT_NEAR(view.width(), 12000, 15) << inner.width();
            EXPECT_NEAR(view.height(), 16995, 15) << inner.width();
            const bool larger = inner.height() - 420 < view.height();
            EXPECT_EQ(shown.SV1->isHidden(), !larger) << inner.width();
            if (!larger) {
                EXPECT_NEAR(view.center().x(), inner.width() / 2, 15) << inner.width();
                EXPECT_TRUE(shown.SH1->isHidden()) << inner.width();
            }
        }
        press(shown, "exitt");
    });
    showOnePage();
}

// A page larger than an inner area of 9000 x 7000 (at 400%): the view at 0, 420, both bars and
// the corner box shown, the bars' ranges reaching half a window past the page, the shadow 200
// per 100% to the right and below; scrolling moves the view and its shadow.
TEST_F(MultiPagePreview, LaysOutTheViewItsBarsAndItsShadow)
{
    ui::testing::answerModal<frmpreview1>([](frmpreview1& shown) {
        resizeChildTo(shown, shown, QSizeF(9000, 7000));
        shown.txtsize->setText(QStringLiteral("400%"));
        const QRectF view = twipsOf(shown.Picture1);
        EXPECT_EQ(view.topLeft(), QPointF(0, 420));
        EXPECT_FALSE(shown.SV1->isHidden());
        EXPECT_FALSE(shown.SH1->isHidden());
        EXPECT_FALSE(shown.Pickose->isHidden());
        EXPECT_NEAR(shown.SV1->maximum(), view.height() - 3500, 15);
        EXPECT_NEAR(shown.SH1->maximum(), view.width() - 4500, 15);
        EXPECT_NEAR(twipsOf(shown.SV1).left(), 8740, 15);
        EXPECT_NEAR(twipsOf(shown.SV1).height(), 6320, 15);
        EXPECT_NEAR(twipsOf(shown.SH1).top(), 6740, 15);
        EXPECT_NEAR(twipsOf(shown.SH1).width(), 8740, 15);
        EXPECT_NEAR(twipsOf(shown.Pickose).left(), 8740, 15);
        EXPECT_NEAR(twipsOf(shown.Pickose).top(), 6740, 15);
        EXPECT_NEAR(twipsOf(shown.Shape1).left(), 800, 15);
        EXPECT_NEAR(twipsOf(shown.Shape1).top(), 1220, 15);

        shown.SV1->setValue(3000);
        EXPECT_NEAR(shown.Picture1->y() * 15, 420 - 3000, 15);
        EXPECT_NEAR(shown.Shape1->y() * 15, 420 - 3000 + 200, 15);
        press(shown, "exitt");
    });
    showOnePage();
}

// Ranges stay what a scroll bar holds (never negative) and sizes stay sound in a window too
// small for its bars, minimised or with a page far larger than the window.
TEST_F(MultiPagePreview, StaysSoundInASmallWindow)
{
    ui::testing::answerModal<frmpreview1>([](frmpreview1& shown) {
        shown.txtsize->setText(QStringLiteral("200%"));
        for (const QSizeF size : {QSizeF(6000, 2000), QSizeF(100, 100), QSizeF(30000, 60000)}) {
            resizeChildTo(shown, shown, size);
            EXPECT_GE(shown.SV1->maximum(), 0);
            EXPECT_GE(shown.SH1->maximum(), 0);
            EXPECT_GE(shown.SV1->height(), 0);
            EXPECT_GE(shown.SH1->width(), 0);
        }
        shown.showMinimized();
        QApplication::processEvents();
        shown.showNormal();
        // An outer height below 2000 twips is raised to 2000.
        shown.resize(shown.width(), 1500 / 15);
        QApplication::processEvents();
        EXPECT_GE(shown.frameGeometry().height() * 15, 1995);
        press(shown, "exitt");
    });
    frmpreview1& preview = ui::Windows::get<frmpreview1>();
    preview.addPage(page(Qt::red));
    preview.pageno->setText(QStringLiteral("1"));
    ui::showModal(&preview);
}

// Closing stores the window's size, state and zoom under "Corvane4"; the next preview takes
// the size back (one above its readable opening size) but starts at the caller's 100%. A
// maximised window keeps the last normal size.
TEST_F(MultiPagePreview, KeepsItsSizeBetweenPreviews)
{
    QString width;
    ui::testing::answerModal<frmpreview1>([&width](frmpreview1& shown) {
        shown.resize(720, 540);
        width = QString::number(shown.frameGeometry().width() * 15);
        shown.txtsize->setText(QStringLiteral("75%"));
        press(shown, "exitt");
    });
    ui::showModal(&ui::Windows::get<frmpreview1>());
    EXPECT_EQ(previewSetting(previewsettings::windowWidth), width);
    EXPECT_EQ(previewSetting(previewsettings::windowState), QStringLiteral("0"));
    EXPECT_EQ(previewSetting(previewsettings::zoomText), QStringLiteral("75%"));

    ui::testing::answerModal<frmpreview1>([](frmpreview1& shown) {
        EXPECT_EQ(shown.size(), QSize(720, 540));
        EXPECT_EQ(shown.txtsize->text(), QStringLiteral("100%"));
        shown.showMaximized();
        shown.close();
    });
    frmpreview1& again = ui::Windows::get<frmpreview1>();
    again.txtsize->setText(QStringLiteral("100%"));
    ui::showModal(&again);
    EXPECT_EQ(previewSetting(previewsettings::windowState), QStringLiteral("2"));
    EXPECT_EQ(previewSetting(previewsettings::windowWidth), width);
}

// A size stored under a larger screen opens inside this one.
TEST_F(MultiPagePreview, AStoredSizeLargerThanTheScreenOpensInsideIt)
{
    savePreviewSetting(previewsettings::windowWidth, QStringLiteral("40000"));
    savePreviewSetting(previewsettings::windowHeight, QStringLiteral("30000"));
    savePreviewSetting(previewsettings::windowState, QStringLiteral("0"));
    bool inside = false;
    ui::testing::answerModal<frmpreview1>([&inside](frmpreview1& shown) {
        inside = shown.screen()->availableGeometry().contains(shown.frameGeometry());
        shown.close();
    });
    ui::showModal(&ui::Windows::get<frmpreview1>());
    EXPECT_TRUE(inside);
}

} // namespace
