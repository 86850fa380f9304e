// Grid text: the cells of a block joined row by row with tabs and carriage returns, split back
// whatever line breaks a clipboard brings, and pasted into a block from its top-left cell.

#include "core/GridText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(GridText, JoinsCellsWithTabsAndRowsWithCarriageReturnsAndNothingAfterTheLast)
{
    // The empty last cell of the second row still leaves its tab, so the row keeps three cells
    // when it is split again.
    EXPECT_EQ(joinGridText({{u"Doz"_s, u"1"_s, u"2"_s}, {u"BCG"_s, u"0 m"_s, u""_s}}), QStringLiteral("Doz\t1\t2\rBCG\t0 m\t"));
    EXPECT_EQ(joinGridText({{u""_s}}), QString());
}

TEST(GridText, ACellHoldingATabOrALineBreakCannotShiftTheCellsAfterIt)
{
    // Tab, carriage return and line feed each become one blank, so the separators in the joined
    // text are those of the grid alone. The original characters do not come back on splitting:
    // "a\tb" returns as "a b".
    const GridRows rows{{u"a\tb"_s, u"c\rd"_s}, {u"e\nf"_s, u"g"_s}};
    const QString text = joinGridText(rows);
    EXPECT_EQ(text, QStringLiteral("a b\tc d\re f\tg"));
    const GridRows back = splitGridText(text);
    // Stops the test if the row count is wrong, since the next lines index into the rows.
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].size(), 2);
    EXPECT_EQ(back[1], QStringList({u"e f"_s, u"g"_s}));
}

struct SplitCase {
    const char* name;
    const char* text;
    // grid is what splitGridText must give and pasted what splitPastedText must give; they differ
    // when the text ends with a line break.
    GridRows grid;
    GridRows pasted;
};

// "\r\n" counts as one break, not two. For "a\tb\r\n" the plain split gives a second row with one
// empty cell, while the split for pasting drops it, so a copied line is not taken for two rows.
const SplitCase splitCases[] = {
    {"CarriageReturns", "a\tb\rc\td", {{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}}, {{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}}},
    {"WindowsLineBreaks", "a\tb\r\nc\td", {{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}}, {{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}}},
    {"UnixLineBreaks", "a\tb\nc\td", {{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}}, {{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}}},
    {"SpreadsheetsEndWithALineBreak", "a\tb\r\n", {{u"a"_s, u"b"_s}, {u""_s}}, {{u"a"_s, u"b"_s}}},
    {"EmptyCellsStayInPlace", "\t\r\tx", {{u""_s, u""_s}, {u""_s, u"x"_s}}, {{u""_s, u""_s}, {u""_s, u"x"_s}}},
    {"EmptyText", "", {{u""_s}}, {{u""_s}}},
};

class GridTextSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(GridTextSplit, GivesTheRowsAndCells)
{
    EXPECT_EQ(splitGridText(QString::fromUtf8(GetParam().text)), GetParam().grid);
    EXPECT_EQ(splitPastedText(QString::fromUtf8(GetParam().text)), GetParam().pasted);
}

INSTANTIATE_TEST_SUITE_P(Texts, GridTextSplit, testing::ValuesIn(splitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GridText, PastingFillsFromTheTopLeftAndKeepsWhatItDoesNotReach)
{
    GridRows block{{u"1"_s, u"2"_s, u"3"_s}, {u"4"_s, u"5"_s, u"6"_s}, {u"7"_s, u"8"_s, u"9"_s}};
    // The fourth cell, "d", has no column in the block and is dropped. The short second row
    // replaces "4" alone and leaves "5" and "6", and the third row is not reached.
    pasteGridRows(block, {{u"a"_s, u"b"_s, u"c"_s, u"d"_s}, {u"e"_s}});
    EXPECT_EQ(block, (GridRows{{u"a"_s, u"b"_s, u"c"_s}, {u"e"_s, u"5"_s, u"6"_s}, {u"7"_s, u"8"_s, u"9"_s}}));
    // This starts from the block the first paste left, hence the "b" and "c" in the expected first
    // row. The fourth row is dropped: the block does not grow.
    pasteGridRows(block, {{u"x"_s}, {u"y"_s}, {u"z"_s}, {u"beyond"_s}});
    EXPECT_EQ(block, (GridRows{{u"x"_s, u"b"_s, u"c"_s}, {u"y"_s, u"5"_s, u"6"_s}, {u"z"_s, u"8"_s, u"9"_s}}));
}

} // namespace
