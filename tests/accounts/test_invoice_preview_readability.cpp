// The invoice's preview, opened from the invoice window's Preview menu item on a screen of
// 1600 x 1000 pixels at 1x, shows the invoice's lines at least 9 pixels high with the page's
// whole width in sight, and zooms by its keys and by a click about the point clicked, as every
// preview of the program does (tests/print/test_preview_readability.cpp checks the others).

#include "accounts/AccountBook.h"
#include "accounts/InvoiceLayout.h"
#include "accounts/frminvoice.h"
#include "core/DatabaseHandles.h"
#include "exam/ExamFixture.h"
#include "platform/controls/Toolbar.h"
#include "platform/print/PictureBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "print/PreviewReading.h"
#include "print/frmpreview1.h"
#include "support/ChildProcess.h"
#include "support/TestToday.h"
#include "support/services/ServicesFixture.h"

#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using testclock::today;

// The preview draws the invoice at 57 twips to the millimetre; the first line's explanation
// stands at the default layout's place, 75 mm down and 42 mm from the left.
constexpr double previewTwipsPerMillimetre = 57;
const QRectF firstLine(42 * previewTwipsPerMillimetre, 74 * previewTwipsPerMillimetre,
                       60 * previewTwipsPerMillimetre, 9 * previewTwipsPerMillimetre);

QByteArray shownNumber(double value)
{
    return QByteArray::number(value, 'f', 3);
}

QByteArray toldAfter(const QList<QByteArray>& lines, const QByteArray& prefix)
{
    for (const QByteArray& line : lines)
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    return "<not told>";
}

// Opens the invoice of two payments through the invoice window's Preview item and tells what
// the preview shows and how it zooms.
QList<QByteArray> measureInvoicePreview()
{
    examtest::setToday(today);
    servicestest::openDatabases();
    accounts::AccountBook book = accounts::personalBook();
    const qint64 payer = book.addPayer({0, u"Acme Sigorta"_s, u"Moda Cad. 5\r\nKadıköy İstanbul"_s,
                                        u"0216 555 11 22"_s, u"Kadıköy"_s, u"1234567890"_s});
    for (const QString& note : {u"Muayene ve kontrol"_s, u"İlaç"_s})
        book.addEntry({{}, today, QDateTime(today, QTime(9, 0)), std::nullopt, u"100,00"_s, note, {}, payer});
    accounts::writeInvoiceLayout(accounts::defaultInvoiceLayout());
    frminvoice& window = ui::Windows::get<frminvoice>();
    window.lfinno->setText(QString::number(payer));
    window.lfatno->setText(u"0"_s);

    QList<QByteArray> lines;
    ui::testing::answerModal<frmpreview1>([&lines](frmpreview1& shown) {
        lines << "screen " + QByteArray::number(shown.screen()->geometry().width()) + "x" +
                     QByteArray::number(shown.screen()->geometry().height());
        lines << "size " + QByteArray::number(shown.width()) + "x" + QByteArray::number(shown.height());
        const double scale = shown.Picture1->sizeTwips().width() / shown.page(1).Width();
        const double ratio = shown.Picture1->image().devicePixelRatio();
        const QRectF onView(firstLine.topLeft() * scale / 15 * ratio, firstLine.size() * scale / 15 * ratio);
        lines << "ink " + QByteArray::number(previewtest::inkHeight(shown.Picture1->image(), onView.toRect()) / ratio);
        lines << "width " + shownNumber(previewtest::shownWidthShare(shown, *shown.Picture1, shown.SV1));
        // The first line in sight: its top inside the room below the toolbar.
        const double lineTop = shown.Picture1->y() + firstLine.top() * scale / 15;
        lines << "line shown " +
                 QByteArray::number(lineTop >= shown.Toolbar1->height() && lineTop + 15 <= shown.height());

        const double zoom = shown.zoom();
        QTest::keyClick(&shown, Qt::Key_Plus);
        lines << "plus " + QByteArray::number(shown.zoom() > zoom);
        QTest::keyClick(&shown, Qt::Key_Minus);
        lines << "minus " + QByteArray::number(shown.zoom() == zoom);

        // The first line's start, in the window, before and after a click on it.
        const auto inWindow = [&shown]() {
            const double s = shown.Picture1->sizeTwips().width() / shown.page(1).Width();
            return QPointF(shown.Picture1->pos()) + firstLine.center() * s / 15;
        };
        const QPointF before = inWindow();
        QTest::mouseClick(shown.Picture1, Qt::LeftButton, Qt::NoModifier, (firstLine.center() * scale / 15).toPoint());
        const QPointF after = inWindow();
        lines << "click " + QByteArray::number(shown.zoom() > zoom) + " moved " +
                     shownNumber(std::max(std::abs(after.x() - before.x()), std::abs(after.y() - before.y())));
        shown.Toolbar1->Button(u"exitt"_s)->trigger();
    });
    window.menuItem(u"mnuprintpreview"_s)->trigger();
    // Opened again, as a user previews once more, it opens as large.
    ui::testing::answerModal<frmpreview1>([&lines](frmpreview1& shown) {
        lines << "again " + QByteArray::number(shown.width()) + "x" + QByteArray::number(shown.height());
        shown.Toolbar1->Button(u"exitt"_s)->trigger();
    });
    window.menuItem(u"mnuprintpreview"_s)->trigger();
    window.butiptal->click();
    return lines;
}

} // namespace

TEST(DISABLED_InvoicePreviewWorker, Measures)
{
    if (testsupport::childWork().isEmpty())
        GTEST_SKIP() << "run by the invoice preview's readability check";
    for (const QByteArray& line : measureInvoicePreview())
        testsupport::tellParent(line);
}

TEST(InvoicePreviewReadability, OpensReadableAndZoomsAboutThePointOnA1600By1000Screen)
{
    const auto child =
        previewtest::childOnA1600By1000Screen(u"DISABLED_InvoicePreviewWorker.Measures"_s, u"measure"_s);
    ASSERT_TRUE(child->waitForEnd(120000));
    const QList<QByteArray> lines = child->lines();
    const std::string all = lines.join('\n').toStdString();
    ASSERT_EQ(toldAfter(lines, "screen "), QByteArray("1600x1000")) << all;
    EXPECT_GE(toldAfter(lines, "ink ").toDouble(), previewtest::readableInkHeight) << all;
    EXPECT_GE(toldAfter(lines, "width ").toDouble(), 1) << all;
    EXPECT_EQ(toldAfter(lines, "line shown "), "1") << all;
    EXPECT_EQ(toldAfter(lines, "again "), toldAfter(lines, "size ")) << all;
    EXPECT_EQ(toldAfter(lines, "plus "), "1") << all;
    EXPECT_EQ(toldAfter(lines, "minus "), "1") << all;
    const QByteArray click = toldAfter(lines, "click ");
    EXPECT_TRUE(click.startsWith("1 ")) << all;
    // The point clicked stays under the pointer, within two pixels.
    EXPECT_LE(click.split(' ').last().toDouble(), 2) << all;
}
