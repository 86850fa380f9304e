// SelPrint onto the recording surface: the box's layout drawn run by run, each paragraph
// aligned within the right margin, positions from the surface's current point.

#include "BoxFixtures.h"
#include "QtPrinters.h"
#include "platform/print/RecordingSurface.h"
#include "platform/print/TextMeasure.h"
#include "platform/richtext/RichTextBox.h"
#include "ArialStyle.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace richtext;
using printing::RecordingSurface;

namespace {

using richtexttest::arial;

const RecordingSurface::Operation* textOp(const RecordingSurface& surface, const QString& text)
{
    for (const RecordingSurface::Operation& op : surface.operations())
        if (op.kind == RecordingSurface::Kind::Text && op.text == text)
            return &op;
    ADD_FAILURE() << "nothing printed as " << text.toStdString();
    return nullptr;
}

std::unique_ptr<RichTextBox> alignedBox()
{
    auto box = std::make_unique<RichTextBox>();
    box->SetTextRTF(
        QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue255;}"
                       "\\pard\\f0\\fs20 Left\\par"
                       "\\pard\\qc Middle\\par"
                       "\\pard\\qr Right end\\par"
                       "\\pard\\li1000 Plain {\\b\\cf1 Bold}\\par}"));
    box->SetRightMargin(6000);
    return box;
}

TEST(SelPrint, KeepsEachParagraphsAlignmentAndIndentWithinTheRightMargin)
{
    auto box = alignedBox();
    RecordingSurface surface;
    surface.SetCurrentX(500);
    surface.SetCurrentY(1000);
    box->SelPrint(surface);

    const double middleWidth = printing::TextMeasure::width(arial(10), QStringLiteral("Middle"));
    const double rightWidth = printing::TextMeasure::width(arial(10), QStringLiteral("Right end"));
    const auto* left = textOp(surface, QStringLiteral("Left"));
    const auto* middle = textOp(surface, QStringLiteral("Middle"));
    const auto* right = textOp(surface, QStringLiteral("Right end"));
    const auto* plain = textOp(surface, QStringLiteral("Plain "));
    const auto* bold = textOp(surface, QStringLiteral("Bold"));
    ASSERT_TRUE(left && middle && right && plain && bold);

    EXPECT_NEAR(left->at.x(), 500, 1);
    EXPECT_NEAR(middle->at.x(), 500 + (6000 - middleWidth) / 2, 2);
    EXPECT_NEAR(right->at.x(), 500 + 6000 - rightWidth, 2);
    EXPECT_NEAR(plain->at.x(), 500 + 1000, 1);
    // Runs follow one another on the line, each in its own font and colour.
    EXPECT_NEAR(bold->at.x(),
                plain->at.x() + printing::TextMeasure::width(arial(10), QStringLiteral("Plain ")), 2);
    EXPECT_EQ(bold->font, arial(10, true));
    EXPECT_EQ(bold->color, QColor(Qt::blue));
    EXPECT_EQ(plain->font, arial(10));

    // Lines stack downwards from the starting point, one line of the font apart.
    const double lineHeight = printing::TextMeasure::lineHeight(arial(10));
    EXPECT_NEAR(left->at.y(), 1000, 1);
    EXPECT_NEAR(middle->at.y() - left->at.y(), lineHeight, lineHeight * 0.1);
    EXPECT_NEAR(right->at.y() - middle->at.y(), lineHeight, lineHeight * 0.1);
    EXPECT_NEAR(bold->at.y(), plain->at.y(), 1);
    EXPECT_GE(surface.CurrentY(), bold->at.y() + lineHeight * 0.9);
}

TEST(SelPrint, PrintsOnlyTheSelectionWhenThereIsOne)
{
    auto box = alignedBox();
    const int start = static_cast<int>(box->Text().indexOf(QStringLiteral("Middle")));
    box->Select(start, 6);
    RecordingSurface surface;
    box->SelPrint(surface);
    EXPECT_EQ(surface.texts(), QStringList{QStringLiteral("Middle")});
    const double width = printing::TextMeasure::width(arial(10), QStringLiteral("Middle"));
    EXPECT_NEAR(surface.operations().front().at.x(), (6000 - width) / 2, 2);
}

TEST(SelPrint, WrapsAtTheMarginAndDrawsPictures)
{
    auto box = std::make_unique<RichTextBox>();
    box->SetTextRTF(QString::fromLatin1(richtexttest::fixture(QStringLiteral("picture.rtf"))));
    box->SetRightMargin(6000);
    RecordingSurface surface;
    box->SelPrint(surface);
    int pictures = 0;
    for (const auto& op : surface.operations()) {
        if (op.kind != RecordingSurface::Kind::Image)
            continue;
        ++pictures;
        if (pictures == 1) {
            EXPECT_NEAR(op.size.width(), 300, 1);
            EXPECT_NEAR(op.size.height(), 450, 1);
            EXPECT_EQ(op.imageSize, QSize(2, 3));
        }
    }
    // The two pictures and the placeholder of the metafile between them.
    EXPECT_EQ(pictures, 3);

    // A paragraph longer than the margin goes on below, never past the margin.
    RichTextBox longBox;
    longBox.SetText(QStringLiteral("word ").repeated(60));
    longBox.SetSelStart(0);
    longBox.SetSelFontName(QStringLiteral("Arial"));
    longBox.Select(0, longBox.Text().size());
    longBox.SetSelFontName(QStringLiteral("Arial"));
    longBox.SetSelFontSize(10);
    longBox.SetRightMargin(3000);
    RecordingSurface page;
    longBox.SelPrint(page);
    QList<double> tops;
    for (const auto& op : page.operations()) {
        if (op.kind != RecordingSurface::Kind::Text)
            continue;
        EXPECT_LE(op.at.x() + printing::TextMeasure::width(op.font, op.text.trimmed()), 3000.5)
            << op.text.toStdString();
        if (!tops.contains(op.at.y()))
            tops << op.at.y();
    }
    EXPECT_EQ(tops.size(), longBox.GetLineFromChar(longBox.Text().size()) + 1);
}

} // namespace

namespace {

// A report longer than the page printed through SelPrint on a surface that breaks pages:
// whole lines go on at the top of the next page, every run of a line on the same page.
TEST(SelPrint, ALongReportContinuesOnNewPagesLineByLine)
{
    QString rtf = QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ");
    for (int i = 0; i < 60; ++i)
        rtf += QStringLiteral("Line %1 with {\\b bold} text\\par ").arg(i);
    RichTextBox box;
    box.SetTextRTF(rtf + QStringLiteral("}"));
    box.SetRightMargin(9000);
    RecordingSurface page(QSizeF(12000, 4000), QSizeF(12000, 3000));
    page.SetCurrentY(1000);
    box.SelPrint(page);
    page.EndDoc();

    const double line = printing::TextMeasure::lineHeight(arial(10));
    QStringList lines;
    QMap<int, QList<double>> topsByPage;
    for (const auto& op : page.operations()) {
        if (op.kind != RecordingSurface::Kind::Text)
            continue;
        EXPECT_LE(op.at.y() + line, 3000 + 1) << op.text.toStdString() << " on page " << op.page;
        if (op.text.startsWith(QStringLiteral("Line "))) {
            lines << op.text;
            topsByPage[op.page] << op.at.y();
        } else {
            // The bold run stands on its line's page, at its line's top.
            ASSERT_FALSE(topsByPage.isEmpty());
            EXPECT_EQ(op.page, topsByPage.lastKey());
            EXPECT_NEAR(op.at.y(), topsByPage.last().last(), 1);
        }
    }
    ASSERT_EQ(lines.size(), 60);
    EXPECT_EQ(lines.first(), QStringLiteral("Line 0 with "));
    EXPECT_EQ(lines.last(), QStringLiteral("Line 59 with "));
    // The first page holds the lines below 1000, the later ones start at their top and
    // hold as many lines as fit in 3000 twips.
    const int perPage = static_cast<int>(3000 / line);
    EXPECT_NEAR(topsByPage.first().size(), (3000 - 1000) / line, 1);
    EXPECT_GE(topsByPage.size(), 2 + (60 - perPage) / perPage);
    EXPECT_LE(topsByPage.size(), 3 + (60 - perPage) / perPage);
    for (auto it = std::next(topsByPage.begin()); it != topsByPage.end(); ++it) {
        EXPECT_NEAR(it.value().first(), 0, 1e-6) << "page " << it.key();
        EXPECT_GE(it.value().size(), perPage - 1) << "page " << it.key();
    }
    EXPECT_EQ(page.Page(), 1); // the document ended
}

// Hidden text is not printed and leaves no gap where it stands.
TEST(SelPrint, LeavesHiddenTextOutWithoutAGap)
{
    RichTextBox box;
    box.SetTextRTF(QStringLiteral(
        "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Shown {\\v\\fs40 hidden words}after\\par}"));
    RecordingSurface surface;
    box.SelPrint(surface);
    EXPECT_EQ(surface.texts(), (QStringList{QStringLiteral("Shown "), QStringLiteral("after")}));
    const auto* shown = textOp(surface, QStringLiteral("Shown "));
    const auto* after = textOp(surface, QStringLiteral("after"));
    ASSERT_TRUE(shown && after);
    EXPECT_NEAR(after->at.x(),
                shown->at.x() + printing::TextMeasure::width(arial(10), QStringLiteral("Shown ")), 0.5);
    EXPECT_NEAR(after->at.y(), shown->at.y(), 1);
}

// SelPrint draws the text as the box holds it, fractional sizes included, and leaves the
// surface's own font and colour to the caller.
TEST(SelPrint, KeepsFractionalSizesAndTheCallersFont)
{
    RichTextBox box;
    box.SetText(QStringLiteral("Report"));
    box.Select(0, 6);
    box.SetSelFontName(QStringLiteral("Arial"));
    box.SetSelFontSize(9.75);
    box.SetSelColor(0xFF0000);
    box.SetSelStart(0);

    RecordingSurface surface;
    printing::FontStyle callers = arial(12, true);
    callers.name = QStringLiteral("Times New Roman");
    surface.SetFont(callers);
    surface.SetForeColor(QColor(Qt::green));
    box.SelPrint(surface);
    const auto* report = textOp(surface, QStringLiteral("Report"));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->font, arial(9.75));
    EXPECT_EQ(report->color, QColor(Qt::blue));
    EXPECT_EQ(surface.Font(), callers);
    EXPECT_EQ(surface.ForeQColor(), QColor(Qt::green));
}

} // namespace
