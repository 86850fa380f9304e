// A rich-text box's character walk on a page: each stretch of one font and colour on a line is
// drawn as one text, where the one before it ends; a line ends where the box's layout ends it,
// the blank that ends it not drawn; the next line starts at its paragraph's indent.

#include "PrintTestSupport.h"
#include "platform/print/TextMeasure.h"
#include "print/CharacterWalkDrawing.h"

using namespace printtest;

namespace {

// The walk of `text`, every character in `font` and `color` at `indent`; a character listed in
// `lineEnds` ends its display line.
std::vector<richtext::WalkCharacter> walkOf(const QString& text, const printing::FontStyle& font, qint32 color,
                                            int indent, const QList<int>& lineEnds = {})
{
    std::vector<richtext::WalkCharacter> walk;
    for (int i = 0; i < text.size(); ++i) {
        richtext::WalkCharacter step;
        step.text = text.at(i);
        step.font = font;
        step.color = color;
        step.indent = indent;
        step.endsLine = lineEnds.contains(i);
        walk.push_back(step);
    }
    return walk;
}

void append(std::vector<richtext::WalkCharacter>& walk, const std::vector<richtext::WalkCharacter>& more)
{
    walk.insert(walk.end(), more.begin(), more.end());
}

} // namespace

TEST(CharacterWalkDrawing, DrawsEachStretchOfOneFormatAsOneTextWhereTheOneBeforeEnds)
{
    const qint32 red = 0x0000FF; // a Windows colour: blue, green, red
    std::vector<richtext::WalkCharacter> walk = walkOf(QStringLiteral("Başlık "), arial(12, true), red, 300);
    // The space at the wrap ends the first line; the second line ends the text with a line feed.
    append(walk, walkOf(QStringLiteral("gövde metni ikinci\n"), arial(8), 0, 300, {11, 18}));
    richtext::WalkCharacter end; // the step past the end
    end.font = arial(8);
    end.indent = 300;
    walk.push_back(end);

    printing::RecordingSurface page;
    page.SetCurrentY(500);
    drawCharacterWalk(walk, page);

    const QList<Operation> drawn = textOperations(page);
    ASSERT_EQ(drawn.size(), 3);
    EXPECT_EQ(drawn[0].text, QStringLiteral("Başlık "));
    EXPECT_EQ(drawn[0].font, arial(12, true));
    EXPECT_EQ(drawn[0].color, QColor(Qt::red));
    EXPECT_EQ(drawn[0].at, QPointF(300, 500));
    // The regular stretch goes on where the bold one ends, on the same line.
    EXPECT_EQ(drawn[1].text, QStringLiteral("gövde metni"));
    EXPECT_EQ(drawn[1].font, arial(8));
    EXPECT_EQ(drawn[1].color, QColor(Qt::black));
    EXPECT_NEAR(drawn[1].at.x(), 300 + printing::TextMeasure::width(arial(12, true), QStringLiteral("Başlık ")), 1e-6);
    EXPECT_EQ(drawn[1].at.y(), 500);
    // The line is as high as its tallest character; the next starts at the indent below it.
    EXPECT_EQ(drawn[2].text, QStringLiteral("ikinci"));
    EXPECT_EQ(drawn[2].at.x(), 300);
    EXPECT_NEAR(drawn[2].at.y(), 500 + printing::TextMeasure::lineHeight(arial(12, true)), 1e-6);
}

// A character in another colour in the middle of a line splits it into three texts, each
// placed where the one before it ends; together they spell the line.
TEST(CharacterWalkDrawing, AChangeOfColourStartsANewText)
{
    std::vector<richtext::WalkCharacter> walk = walkOf(QStringLiteral("abc"), arial(10), 0, 0);
    walk[1].color = 0x0000FF;
    richtext::WalkCharacter end;
    end.font = arial(10);
    walk.push_back(end);

    printing::RecordingSurface page;
    page.SetCurrentY(0);
    drawCharacterWalk(walk, page);

    const QList<Operation> drawn = textOperations(page);
    ASSERT_EQ(drawn.size(), 3);
    EXPECT_EQ(drawn[0].text + drawn[1].text + drawn[2].text, QStringLiteral("abc"));
    EXPECT_EQ(drawn[1].color, QColor(Qt::red));
    EXPECT_NEAR(drawn[1].at.x(), printing::TextMeasure::width(arial(10), QStringLiteral("a")), 1e-6);
    EXPECT_NEAR(drawn[2].at.x(), drawn[1].at.x() + printing::TextMeasure::width(arial(10), QStringLiteral("b")), 1e-6);
}

// The examination's vital signs stand apart by tabs ("Ateş : 6", tab, "Boy : 110"): a tab draws
// nothing and moves the next text on to the box's next default stop, every 720 twips from the
// line's start, so the values never run into the next caption.
TEST(CharacterWalkDrawing, ATabMovesOnToTheNextStop)
{
    const double indent = 1200;
    std::vector<richtext::WalkCharacter> walk =
        walkOf(QStringLiteral("Ateş : 6\tBoy : 110\t\tKilo\n"), arial(8), 0, int(indent), {24});
    richtext::WalkCharacter end;
    end.font = arial(8);
    end.indent = int(indent);
    walk.push_back(end);

    printing::RecordingSurface page;
    drawCharacterWalk(walk, page);

    const QList<Operation> drawn = textOperations(page);
    ASSERT_EQ(drawn.size(), 3);
    EXPECT_EQ(drawn[0].text, QStringLiteral("Ateş : 6"));
    EXPECT_EQ(drawn[1].text, QStringLiteral("Boy : 110"));
    EXPECT_EQ(drawn[2].text, QStringLiteral("Kilo"));
    const double first = printing::TextMeasure::width(arial(8), QStringLiteral("Ateş : 6"));
    ASSERT_LT(first, 720);
    EXPECT_EQ(drawn[1].at.x(), indent + 720);
    // Two tabs after a text that ends before the next stop: one stop each.
    const double second = indent + 720 + printing::TextMeasure::width(arial(8), QStringLiteral("Boy : 110"));
    ASSERT_LT(second, indent + 1440);
    EXPECT_EQ(drawn[2].at.x(), indent + 2160);
}
