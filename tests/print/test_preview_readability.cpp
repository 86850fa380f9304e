// Every preview of the printing engine, opened as its commands open it on a screen of 1600 x 1000
// pixels at 1x, shows the body text of the page at least 9 pixels high, and zooms by its keys
// and by a click about the point clicked: the one-page preview of a record's report and the
// multi-page preview of a report of several pages. (The invoice's preview, opened by the
// invoice window, is checked in tests/accounts/test_invoice_preview_readability.cpp.)

#include "PrintTestSupport.h"
#include "PreviewReading.h"
#include "platform/controls/Toolbar.h"
#include "platform/print/PictureBox.h"
#include "platform/ui/DialogAnswers.h"
#include "print/ReportCommands.h"
#include "print/frmpreview1.h"
#include "print/frmprewive.h"
#include "support/ChildProcess.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

using namespace printtest;

namespace {

// Where the report's first body line, "Şikayet : Baş ağrısı", stands on the page: from X 1200,
// below Y 2700 (template 2: the name line above it, no signature below).
const QRectF bodyLine(1200, 2650, 4000, 1000);

std::unique_ptr<SampleReportWindow> oneLineReport()
{
    auto window = std::make_unique<SampleReportWindow>();
    window->lblisim->setText(QStringLiteral("Ayşe Yılmaz"));
    window->fields = {{QStringLiteral("Şikayet"), QStringLiteral("Baş ağrısı")}};
    window->setTemplate(2);
    return window;
}

std::unique_ptr<SampleReportWindow> longReport()
{
    auto window = oneLineReport();
    for (int i = 1; i <= 130; ++i)
        window->fields.append({QStringLiteral("Satır %1").arg(i), QStringLiteral("değer")});
    return window;
}

QByteArray number(double value)
{
    return QByteArray::number(value, 'f', 3);
}

// The one-page preview: the body line's ink in the view and the share of the page's width
// shown; then + and a click on the line's
// start each enlarge the page, the point clicked staying under the pointer.
QList<QByteArray> measureOnePage()
{
    QList<QByteArray> told;
    auto window = oneLineReport();
    ui::testing::answerModal<frmprewive>([&told](frmprewive& shown) {
        const double f = shown.factor();
        const QPointF topLeft = shown.innerPointOf(bodyLine.topLeft()) - shown.viewTwips().topLeft();
        const QPointF bottomRight = shown.innerPointOf(bodyLine.bottomRight()) - shown.viewTwips().topLeft();
        const double ratio = shown.picgor->image().devicePixelRatio();
        const QRect region((topLeft / 15 * ratio).toPoint(), (bottomRight / 15 * ratio).toPoint());
        told << "onepage screen " + QByteArray::number(shown.screen()->geometry().width()) + "x" +
                    QByteArray::number(shown.screen()->geometry().height());
        told << "onepage ink " + QByteArray::number(previewtest::inkHeight(shown.picgor->image(), region) / ratio);
        told << "onepage width " + number(previewtest::shownWidthShare(*shown.inner, *shown.picgor, shown.SclDüşey));

        QTest::keyClick(&shown, Qt::Key_Plus);
        told << "onepage plus " + QByteArray::number(shown.factor() < f);
        QTest::keyClick(&shown, Qt::Key_Minus);
        told << "onepage minus " + QByteArray::number(std::abs(shown.factor() - f) < 1e-9);

        const QPointF before = shown.innerPointOf(bodyLine.topLeft());
        const QPoint at = ((before - shown.viewTwips().topLeft()) / 15).toPoint();
        QTest::mouseMove(shown.picgor, at);
        QTest::mouseClick(shown.picgor, Qt::LeftButton, Qt::NoModifier, at);
        const QPointF after = shown.innerPointOf(bodyLine.topLeft());
        told << "onepage click " + QByteArray::number(shown.factor() < f) + " moved " +
                    number(std::max(std::abs(after.x() - before.x()), std::abs(after.y() - before.y())) / 15);
        shown.mnucik->trigger();
    });
    reportPreviewCommand(*window);
    return told;
}

// The multi-page preview of a report of three pages: the first body line of page 1 at the
// zoom it opens at, and the share of the page's width the window shows; then + enlarges it, and a click enlarges it about the point clicked.
QList<QByteArray> measureSeveralPages()
{
    QList<QByteArray> told;
    auto window = longReport();
    ui::testing::answerModal<frmpreview1>([&told](frmpreview1& shown) {
        const double scale = shown.Picture1->sizeTwips().width() / shown.page(1).Width();
        const double ratio = shown.Picture1->image().devicePixelRatio();
        const QRectF onView(bodyLine.topLeft() * scale / 15 * ratio, bodyLine.size() * scale / 15 * ratio);
        told << "pages ink " + QByteArray::number(previewtest::inkHeight(shown.Picture1->image(), onView.toRect()) / ratio);
        told << "pages width " + number(previewtest::shownWidthShare(shown, *shown.Picture1, shown.SV1));

        const double zoom = shown.zoom();
        QTest::keyClick(&shown, Qt::Key_Plus);
        told << "pages plus " + QByteArray::number(shown.zoom() > zoom);
        QTest::keyClick(&shown, Qt::Key_Minus);
        told << "pages minus " + QByteArray::number(shown.zoom() == zoom);

        // The page's middle, in the window, before and after the click on it (a point the bars
        // can keep in place whichever way the page grows).
        const QPointF middle(6000, 8500);
        const auto inWindow = [&shown, middle]() {
            const double s = shown.Picture1->sizeTwips().width() / shown.page(1).Width();
            return QPointF(shown.Picture1->pos()) + middle * s / 15;
        };
        const QPointF before = inWindow();
        const QPoint at = (middle * scale / 15).toPoint();
        QTest::mouseClick(shown.Picture1, Qt::LeftButton, Qt::NoModifier, at);
        const QPointF after = inWindow();
        told << "pages click " + QByteArray::number(shown.zoom() > zoom) + " moved " +
                    number(std::max(std::abs(after.x() - before.x()), std::abs(after.y() - before.y())));
        shown.Toolbar1->Button(QStringLiteral("exitt"))->trigger();
    });
    reportPreviewCommand(*window);
    return told;
}

double toldNumber(const QList<QByteArray>& lines, const QByteArray& prefix)
{
    for (const QByteArray& line : lines)
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).split(' ').front().toDouble();
    return -1;
}

QByteArray toldLine(const QList<QByteArray>& lines, const QByteArray& prefix)
{
    for (const QByteArray& line : lines)
        if (line.startsWith(prefix))
            return line;
    return {};
}

} // namespace

TEST(DISABLED_PreviewReadabilityWorker, MeasuresEveryPreview)
{
    if (testsupport::childWork().isEmpty())
        GTEST_SKIP() << "run by the previews' readability check";
    for (const QByteArray& line : measureOnePage() + measureSeveralPages())
        testsupport::tellParent(line);
}

TEST(PreviewReadability, EveryPreviewOpensReadableAndZoomsAboutThePointOnA1600By1000Screen)
{
    const auto child = previewtest::childOnA1600By1000Screen(
        QStringLiteral("DISABLED_PreviewReadabilityWorker.MeasuresEveryPreview"), QStringLiteral("measure"));
    ASSERT_TRUE(child->waitForEnd(120000));
    const QList<QByteArray> lines = child->lines();
    const std::string all = lines.join('\n').toStdString();
    ASSERT_EQ(toldLine(lines, "onepage screen"), QByteArray("onepage screen 1600x1000")) << all;
    EXPECT_GE(toldNumber(lines, "onepage ink "), previewtest::readableInkHeight) << all;
    EXPECT_GE(toldNumber(lines, "onepage width "), 1) << all;
    EXPECT_GE(toldNumber(lines, "pages ink "), previewtest::readableInkHeight) << all;
    EXPECT_GE(toldNumber(lines, "pages width "), 1) << all;
    for (const QByteArray prefix : {"onepage plus", "onepage minus", "pages plus", "pages minus"})
        EXPECT_EQ(toldLine(lines, prefix), prefix + " 1") << all;
    for (const QByteArray prefix : {"onepage click ", "pages click "}) {
        EXPECT_TRUE(toldLine(lines, prefix).startsWith(prefix + "1 ")) << all;
        // The point clicked stays under the pointer, within two pixels.
        const QList<QByteArray> words = toldLine(lines, prefix).split(' ');
        EXPECT_LE(words.last().toDouble(), 2) << all;
    }
}
