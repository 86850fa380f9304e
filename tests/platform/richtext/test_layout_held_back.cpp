// A composition written into a rich-text box while its layout is held back or suspended reads,
// once the holder goes, exactly as the same composition written piece by piece: the same text,
// formats, display lines and document size, also when the margin changes while held and when
// the composing stops on an error.

#include "platform/richtext/RichTextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QSignalSpy>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace richtext;

namespace {

// A dump-like composition: a heading in a larger bold font, then paragraphs long enough to
// wrap at the margin, each with a bold title. Returns the caret and the bold setting read
// back after each paragraph.
std::vector<std::pair<int, std::optional<bool>>> compose(RichTextBox& box, int paragraphs)
{
    std::vector<std::pair<int, std::optional<bool>>> readBack;
    box.SetSelText(QStringLiteral("\n"));
    box.SetSelBold(true);
    box.SetSelFontSize(14);
    box.SetSelText(QStringLiteral("\tHeading of the document\n"));
    box.SetSelFontSize(10);
    for (int i = 0; i < paragraphs; ++i) {
        box.SetSelBold(true);
        box.SetSelText(QStringLiteral("Title %1 : ").arg(i));
        box.SetSelBold(false);
        box.SetSelText(QStringLiteral("words that wrap onto more lines when the margin is narrow, %1\n")
                           .arg(QString(i % 4 * 10, QLatin1Char('x'))));
        readBack.emplace_back(box.SelStart(), box.SelBold());
    }
    return readBack;
}

struct Layout {
    QString text;
    QString rtf;
    std::vector<int> lines; // the display line of each position
    QSizeF size;
};

Layout layoutOf(const RichTextBox& box)
{
    Layout layout{box.Text(), box.TextRTF(), {}, box.document()->documentLayout()->documentSize()};
    for (int position = 0; position <= int(layout.text.size()); ++position)
        layout.lines.push_back(box.GetLineFromChar(position));
    return layout;
}

void expectSame(const Layout& held, const Layout& direct)
{
    EXPECT_EQ(held.text, direct.text);
    EXPECT_EQ(held.rtf, direct.rtf);
    EXPECT_EQ(held.lines, direct.lines);
    EXPECT_EQ(held.size, direct.size);
}

} // namespace

TEST(LayoutHeldBack, ACompositionReadsAsOneWrittenPieceByPiece)
{
    for (const int paragraphs : {0, 1, 12}) {
        SCOPED_TRACE(paragraphs);
        RichTextBox direct;
        direct.SetRightMargin(2880);
        const auto directReadBack = compose(direct, paragraphs);
        direct.Select(2, 3);
        RichTextBox held;
        held.SetRightMargin(2880);
        {
            const LayoutHeldBack holder(held);
            EXPECT_EQ(compose(held, paragraphs), directReadBack);
            held.Select(2, 3);
        }
        // The selection made while held is the editor's once the holder goes.
        EXPECT_EQ(held.textCursor().selectionStart(), direct.textCursor().selectionStart());
        EXPECT_EQ(held.textCursor().selectionEnd(), direct.textCursor().selectionEnd());
        const Layout expected = layoutOf(direct);
        ASSERT_GT(expected.lines.back(), paragraphs); // the paragraphs wrap
        expectSame(layoutOf(held), expected);
        // The box takes further text as usual, in place of the selection.
        held.SetSelText(QStringLiteral("after"));
        direct.SetSelText(QStringLiteral("after"));
        expectSame(layoutOf(held), layoutOf(direct));
    }
}

TEST(LayoutHeldBack, AnErrorWhileComposingStillLaysOutWhatWasWritten)
{
    RichTextBox direct;
    compose(direct, 3);
    RichTextBox held;
    try {
        const LayoutHeldBack holder(held);
        compose(held, 3);
        throw std::runtime_error("composing stopped");
    } catch (const std::runtime_error&) {
    }
    expectSame(layoutOf(held), layoutOf(direct));
    EXPECT_TRUE(held.CanUndo());
    held.Undo();
    EXPECT_TRUE(held.Text().isEmpty());
}

TEST(LayoutSuspended, TheReleasedBoxIsLaidOutAtTheMarginSetWhileHeld)
{
    struct Case {
        const char* name;
        int marginBefore;
        int marginWhileHeld; // -1: left as it was
    };
    for (const Case& c : {Case{"kept", 2880, -1}, Case{"narrowed", 4320, 2160}, Case{"widened", 2160, 4320},
                          Case{"from the box's width", 0, 2880}, Case{"to the box's width", 2880, 0},
                          Case{"to a margin of the same pixels", 2880, 2881}}) {
        SCOPED_TRACE(c.name);
        RichTextBox direct;
        direct.resize(300, 200);
        direct.SetRightMargin(c.marginBefore);
        if (c.marginWhileHeld >= 0)
            direct.SetRightMargin(c.marginWhileHeld);
        compose(direct, 6);
        RichTextBox held;
        held.resize(300, 200);
        held.SetRightMargin(c.marginBefore);
        {
            const LayoutSuspended outer(held);
            const LayoutHeldBack inner(held);
            compose(held, 6);
            if (c.marginWhileHeld >= 0)
                held.SetRightMargin(c.marginWhileHeld);
            EXPECT_EQ(held.RightMargin(), direct.RightMargin());
        }
        expectSame(layoutOf(held), layoutOf(direct));
        EXPECT_EQ(held.document()->pageSize(), direct.document()->pageSize());
    }
}

// Setting the margin a box already wraps at (a window sets it after every report it loads) lays
// nothing out again; a margin of other pixels lays the text out at its width.
TEST(LayoutSuspended, AMarginTheBoxAlreadyWrapsAtLaysNothingOutAgain)
{
    RichTextBox box;
    box.resize(300, 200);
    box.SetRightMargin(2880);
    compose(box, 6);
    const Layout before = layoutOf(box);
    QSignalSpy laidOut(box.document()->documentLayout(), &QAbstractTextDocumentLayout::update);
    box.SetRightMargin(2880);
    box.SetRightMargin(2881); // 192 pixels as well
    EXPECT_EQ(laidOut.count(), 0);
    EXPECT_EQ(box.document()->pageSize(), QSizeF(192, -1));
    EXPECT_EQ(box.RightMargin(), 2881);
    EXPECT_EQ(layoutOf(box).size, before.size);
    box.SetRightMargin(4320);
    EXPECT_GT(laidOut.count(), 0);
    EXPECT_EQ(box.document()->pageSize(), QSizeF(288, -1));
    EXPECT_LT(layoutOf(box).size.height(), before.size.height());
}
