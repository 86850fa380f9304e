// The development milestones: marking a month of a milestone, and the marks' stored text in
// the person's row of `Motor`.

#include "PaediatricsFixture.h"
#include "data/MotorRows.h"
#include "paediatrics/Milestones.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace milestones;

namespace {

// A row's marks as one text of twenty characters, "." for an empty month.
QString rowPattern(const Marks& marks, int row)
{
    // Each empty month adds a dot and each mark its own text, so with one-character marks the
    // place in the pattern gives the month: index 6 is month 7.
    QString pattern;
    for (const QString& mark : marks[static_cast<std::size_t>(row)])
        pattern += mark.isEmpty() ? u"."_s : mark;
    return pattern;
}

struct ClickCase {
    const char* name;
    std::vector<int> clicks; // months clicked in row 4, in order
    const char* pattern;     // row 4 afterwards
};

// The clicks of a case run in order on one grid. After 7, X stands at 7 and slashes fill 8 to 20.
// Month 3 is still empty, so X moves there and the slashes start at 4. Month 10 then holds a
// slash, so X moves to it and 3 to 9 are emptied. A second click on 10 hits the X itself and
// clears 10 to 20.
const ClickCase clickCases[] = {
    {"FirstClickMarksTheMonthAndTheMonthsAfter", {7}, "......X/////////////"},
    {"AnotherMonthMovesTheMark", {7, 3}, "..X/////////////////"},
    {"ASlashMovesTheMarkAndEmptiesTheMonthsBefore", {7, 3, 10}, ".........X//////////"},
    {"TheMarkItselfEmptiesFromItOn", {7, 3, 10, 10}, "...................."},
    {"TheLastMonth", {20}, "...................X"},
    {"TheFirstMonth", {1}, "X///////////////////"},
    {"OutsideTheMonthsMarksNothing", {0, 21, -1}, "...................."},
};

class MilestoneClicks : public testing::TestWithParam<ClickCase> {};

TEST_P(MilestoneClicks, MarkTheRow)
{
    Marks marks = marksOfText(QString());
    // The array counts months from 0, so index 2 is month 3. This mark in the next row would be
    // changed if a click in row 4 spilled over.
    marks[5][2] = u"X"_s;
    for (int month : GetParam().clicks)
        clickMonth(marks, 4, month);
    EXPECT_EQ(rowPattern(marks, 4), QString::fromLatin1(GetParam().pattern));
    // Marks in one row never change another.
    EXPECT_EQ(rowPattern(marks, 5), u"..X................."_s);
    EXPECT_EQ(rowPattern(marks, 3), u"...................."_s);
}

INSTANTIATE_TEST_SUITE_P(Clicks, MilestoneClicks, testing::ValuesIn(clickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MilestoneClicks, OutsideTheRowsMarkNothing)
{
    Marks marks = marksOfText(QString());
    // Rows run from 0 to 15, so -1 and 16 are the nearest values outside at either end; both
    // clicks must be ignored, not clamped to a row.
    clickMonth(marks, -1, 5);
    clickMonth(marks, 16, 5);
    EXPECT_EQ(storedText(marks), storedText(marksOfText(QString())));
}

TEST(MilestoneText, AnUnmarkedGridIs319CharactersOfTabsAndCarriageReturns)
{
    const QString text = storedText(marksOfText(QString()));
    EXPECT_EQ(text.size(), 319);
    // Tabs stand between the twenty cells of a row and carriage returns between the sixteen rows,
    // with none at the end: 304 + 15 = 319.
    EXPECT_EQ(text.count(u'\t'), 16 * 19);
    EXPECT_EQ(text.count(u'\r'), 15);
}

TEST(MilestoneText, AShortTextFillsTheRowsItReachesAndExtraTextIsIgnored)
{
    // Two tabs before the X in the second row skip months 1 and 2, so it lands in month 3. Rows
    // after the third get no text and stay empty.
    const Marks marks = marksOfText(u"X\t/\r\t\tX\r/"_s);
    EXPECT_EQ(rowPattern(marks, 0), u"X/.................."_s);
    EXPECT_EQ(rowPattern(marks, 1), u"..X................."_s);
    EXPECT_EQ(rowPattern(marks, 2), u"/..................."_s);
    EXPECT_EQ(rowPattern(marks, 4), u"...................."_s);
    // Twenty-five tabs put the X in a 26th cell of row 0. It is dropped, not carried over into row
    // 1.
    const Marks wide = marksOfText(QString(25, u'\t') + u"X"_s);
    EXPECT_EQ(storedText(wide), storedText(marksOfText(QString())));
}

TEST(MilestoneTable, BandsLieWithinTheTwentyMonths)
{
    for (const Milestone& milestone : milestoneTable()) {
        EXPECT_GE(milestone.firstMonth, 1);
        EXPECT_LT(milestone.firstMonth, milestone.lastMonth);
        EXPECT_LE(milestone.lastMonth, monthCount);
    }
    EXPECT_EQ(std::count_if(milestoneTable().begin(), milestoneTable().end(),
                            [](const Milestone& m) { return m.lastMonthButtonFace; }),
              5);
}

using MilestoneRows = paediatricstest::DatabaseTest;

TEST_F(MilestoneRows, MarksComeBackUnchangedFromThePersonsRow)
{
    Marks marks = marksOfText(QString());
    clickMonth(marks, 0, 3);
    // Month 20 of row 15 is the very last cell of the stored text, so a loss at its end would show
    // here.
    clickMonth(marks, 15, 20);
    const QString name = u"Deniz Kaya*"_s;
    motorrows::writeTexts({{name, storedText(marks)}});
    ASSERT_TRUE(motorrows::readText(name).has_value());
    EXPECT_EQ(storedText(marksOfText(*motorrows::readText(name))), storedText(marks));
    // The row is found by the exact name; the star is part of the key.
    EXPECT_FALSE(motorrows::readText(u"Deniz Kaya"_s).has_value());
}

} // namespace
