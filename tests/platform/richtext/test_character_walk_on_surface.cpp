// The character walk of the letterhead and the report body, written as a printout writes
// it (select each character, copy its format onto the surface, print it or end the line
// where the box's own layout ends it), drawn on the recording surface and the preview page.

#include "QtPrinters.h"
#include "platform/print/ImageSurface.h"
#include "platform/print/RecordingSurface.h"
#include "platform/print/TextMeasure.h"
#include "platform/richtext/RichTextBox.h"
#include "ArialStyle.h"

#include <gtest/gtest.h>

using namespace richtext;
using printing::RecordingSurface;

namespace {

constexpr int kMargin = 1200;

// The walk: each character in its own font and colour; a character whose next position
// lies on another display line is not drawn but ends the line, and the next line starts at
// the indent of the paragraph that character belongs to.
void drawByCharacters(RichTextBox& box, printing::Surface& target)
{
    box.Select(0, 0);
    target.SetCurrentX(box.SelIndent().value_or(0) + kMargin);
    const int length = static_cast<int>(box.Text().size());
    for (int i = 0; i <= length; ++i) {
        box.Select(i, 1);
        target.SetFontName(box.SelFontName().value_or(QString()));
        target.SetFontSize(box.SelFontSize().value_or(0));
        target.SetFontBold(box.SelBold().value_or(false));
        target.SetFontItalic(box.SelItalic().value_or(false));
        target.SetFontUnderline(box.SelUnderline().value_or(false));
        target.SetFontStrikethru(box.SelStrikeThru().value_or(false));
        target.SetForeColor(box.SelColor().value_or(0));
        if (box.GetLineFromChar(i + 1) == box.GetLineFromChar(i)) {
            target.Print(box.SelText(), printing::PrintEnd::Stay);
        } else {
            target.Print();
            target.SetCurrentX(box.SelIndent().value_or(0) + kMargin);
        }
        if (target.CurrentY() > target.Height())
            break;
    }
}

// A centred heading in 12-point bold red, then a paragraph indented 720 in 8-point black
// that the box wraps onto a second line.
const QString kHeading = QStringLiteral("Clinic");
const QString kBody = QStringLiteral("Second paragraph of the letterhead that wraps onto a further line");

std::unique_ptr<RichTextBox> letterhead()
{
    auto box = std::make_unique<RichTextBox>();
    box->SetTextRTF(
        QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                       "\\pard\\qc\\f0\\fs24\\b\\cf1 ") +
        kHeading + QStringLiteral("\\par\\pard\\li720\\plain\\f0\\fs16 ") + kBody + QStringLiteral("\\par}"));
    box->SetRightMargin(4000);
    return box;
}

using richtexttest::arial;

TEST(CharacterWalkOnASurface, LinesStartAtTheirIndentAndAdvanceOneLineEach)
{
    auto box = letterhead();
    const int bodyStart = static_cast<int>(kHeading.size()) + 2;
    // The body wraps once, at a space.
    int wrap = -1;
    for (int i = 0; i < kBody.size(); ++i)
        if (box->GetLineFromChar(bodyStart + i + 1) != box->GetLineFromChar(bodyStart + i))
            wrap = wrap < 0 ? i : wrap;
    ASSERT_GT(wrap, 0);
    ASSERT_EQ(kBody[wrap], u' ');
    ASSERT_EQ(box->GetLineFromChar(bodyStart + static_cast<int>(kBody.size())), 2);

    RecordingSurface page;
    page.SetCurrentY(300);
    drawByCharacters(*box, page);

    QList<RecordingSurface::Operation> drawn;
    QString text;
    for (const auto& op : page.operations())
        if (op.kind == RecordingSurface::Kind::Text) {
            drawn << op;
            text += op.text;
        }
    // Every character once, except the line feed and the space at the wrap, which end lines;
    // the carriage return of the heading's paragraph end draws nothing.
    EXPECT_EQ(text, kHeading + kBody.left(wrap) + kBody.mid(wrap + 1));

    // The centred heading starts at the margin, in 12-point bold red.
    EXPECT_EQ(drawn[0].at, QPointF(kMargin, 300));
    EXPECT_EQ(drawn[0].font, arial(12, true));
    EXPECT_EQ(drawn[0].color, QColor(Qt::red));
    // Line 2, the body's first line: at the heading's indent, one line of the heading's
    // paragraph mark (12-point bold) lower, in 8-point black.
    const auto& second = drawn[kHeading.size()];
    const double headingLine = printing::TextMeasure::lineHeight(arial(12, true));
    EXPECT_EQ(second.at.x(), kMargin);
    EXPECT_NEAR(second.at.y(), 300 + headingLine, 1e-6);
    EXPECT_EQ(second.font, arial(8));
    EXPECT_EQ(second.color, QColor(Qt::black));
    // Line 3, after the wrap: at the body's indent, one 8-point line lower.
    const auto& third = drawn[kHeading.size() + wrap];
    EXPECT_EQ(third.at.x(), kMargin + 720);
    EXPECT_NEAR(third.at.y(), 300 + headingLine + printing::TextMeasure::lineHeight(arial(8)), 1e-6);

    // The same routine on the preview page ends at the same place and draws the heading red.
    printing::ImageSurface preview;
    preview.SetCurrentY(300);
    drawByCharacters(*box, preview);
    EXPECT_NEAR(preview.CurrentY(), page.CurrentY(), 1e-6);
    EXPECT_NEAR(preview.CurrentX(), page.CurrentX(), 1e-6);
    int red = 0;
    for (int y = 300 / 15; y < (300 + headingLine) / 15; ++y)
        for (int x = kMargin / 15; x < (kMargin + 1000) / 15; ++x)
            red +=
                preview.image().pixelColor(x, y).red() > 200 && preview.image().pixelColor(x, y).green() < 80;
    EXPECT_GT(red, 20);
}

// A paragraph of 10000 runs is walked run by run: every character carries the format of its
// own run, and selecting a character reads that run's format.
TEST(CharacterWalkOnASurface, AParagraphOfManyRunsIsWalkedRunByRun)
{
    QString rtf = QStringLiteral("{\\rtf1 ");
    for (int i = 0; i < 5000; ++i)
        rtf += QStringLiteral("{\\b x}{\\i y} ");
    RichTextBox box;
    box.SetTextRTF(rtf + QStringLiteral("\\par}"));
    box.SetRightMargin(9000);
    const std::vector<WalkCharacter> walk = box.CharacterWalk();
    int bold = 0;
    for (int i = 0; i < 3000; ++i) {
        box.Select(i, 1);
        bold += box.SelBold().value_or(false);
    }
    ASSERT_EQ(walk.size(), 15001u);
    EXPECT_TRUE(walk[0].font.bold);
    EXPECT_TRUE(walk[1].font.italic);
    EXPECT_FALSE(walk[1].font.bold);
    EXPECT_EQ(bold, 1000);
}

} // namespace
