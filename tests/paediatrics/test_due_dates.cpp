// The due-date grid: the schedule's ages turned into dates from the birth date, the given
// doses written in and marked, the later doses of a vaccine moved by the days the last dose
// was early or late; and the schedule grid with the given doses marked.

#include "PaediatricsFixture.h"
#include "paediatrics/DueDates.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vaccination;

namespace {

// Handed to dueDateGrid as its way of writing dates, so the expected cells do not depend on the
// program's own date format.
QString isoText(QDate date)
{
    return date.toString(Qt::ISODate);
}

// Row 0 is the header and the given row becomes row 1, which is why the tests read their results
// at index 1. Column 0 holds the name and column k the k-th dose.
GridRows schedule(const QStringList& row)
{
    GridRows grid{{u"Doz"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s}};
    grid.append(row);
    return grid;
}

// One schedule row with what must become of it. The name also becomes part of the test's name, so
// it may hold only letters, digits and underscores.
struct DueCase {
    const char* name;
    QStringList row; // the schedule row: name and four dose cells
    std::optional<QDate> birth;
    // The k-th dose of the vaccine goes into column k, and its distance from the date due there
    // moves the later dates. With birth on 2005-01-01, "3 m" is due on 2005-04-01; a dose on 04-11
    // is 10 days late, so 05-01 becomes 05-11. A second dose on 05-05 is then 6 days early against
    // the moved date, and 2006-04-11 becomes 2006-04-05.
    std::vector<GivenDose> doses;
    // A dose in a column with no due date is written in but moves nothing: the second BCG dose
    // fills the empty cell and the "6 m" date stays 2005-07-01. Fractions of a year become months,
    // so "1,5 y" is 18 months, and an age that cannot be read stays as text.
    QStringList expected;              // the four cells of the due-date grid
    std::vector<bool> marked;          // of the four cells
};

// Defined ahead of the table because globals of one source file are initialised in order, and the
// table copies this string.
const QString empty;

// clang-format off
const DueCase dueCases[] = {
    {"AgesBecomeDatesAndZeroMonthsIsTheBirthDate", {u"DBT"_s, u"0 m"_s, u"3 m"_s, u"15 m"_s, empty},
     QDate(2005, 1, 1), {}, {u"2005-01-01"_s, u"2005-04-01"_s, u"2006-04-01"_s, empty}, {false, false, false, false}},
    {"YearsCountTwelveMonthsAndACapitalYCountsMonths", {u"X"_s, u"1 y"_s, u"1 Y"_s, u"1,5 y"_s, empty},
     QDate(2005, 1, 1), {}, {u"2006-01-01"_s, u"2005-02-01"_s, u"2006-07-01"_s, empty}, {false, false, false, false}},
    {"TheThirtyFirstGivesTheLastDayOfAShorterMonth", {u"X"_s, u"1 m"_s, u"3 m"_s, u"13 m"_s, empty},
     QDate(2005, 1, 31), {}, {u"2005-02-28"_s, u"2005-04-30"_s, u"2006-02-28"_s, empty}, {false, false, false, false}},
    {"LeapYearsGiveTheTwentyNinth", {u"X"_s, u"1 m"_s, u"12 m"_s, u"48 m"_s, empty},
     QDate(2004, 1, 31), {}, {u"2004-02-29"_s, u"2005-01-31"_s, u"2008-01-31"_s, empty}, {false, false, false, false}},
    {"BornOnALeapDay", {u"X"_s, u"12 m"_s, u"48 m"_s, empty, empty},
     QDate(2004, 2, 29), {}, {u"2005-02-28"_s, u"2008-02-29"_s, empty, empty}, {false, false, false, false}},
    {"ALateDoseMovesTheLaterDates", {u"DBT"_s, u"3 m"_s, u"4 m"_s, u"15 m"_s, empty},
     QDate(2005, 1, 1), {{u"DBT"_s, QDate(2005, 4, 11)}},
     {u"2005-04-11"_s, u"2005-05-11"_s, u"2006-04-11"_s, empty}, {true, false, false, false}},
    {"EachDoseMovesFromTheMovedDate", {u"DBT"_s, u"3 m"_s, u"4 m"_s, u"15 m"_s, empty},
     QDate(2005, 1, 1), {{u"DBT"_s, QDate(2005, 4, 11)}, {u"DBT"_s, QDate(2005, 5, 5)}},
     {u"2005-04-11"_s, u"2005-05-05"_s, u"2006-04-05"_s, empty}, {true, true, false, false}},
    {"AnEarlyDoseMovesThemEarlier", {u"Polio"_s, u"3 m"_s, u"4 m"_s, u"5 m"_s, empty},
     QDate(2005, 1, 1), {{u"Polio"_s, QDate(2005, 3, 22)}},
     {u"2005-03-22"_s, u"2005-04-21"_s, u"2005-05-22"_s, empty}, {true, false, false, false}},
    {"AnEmptyCellStaysEmptyAfterALateDose", {u"Polio"_s, u"3 m"_s, empty, u"5 m"_s, empty},
     QDate(2005, 1, 1), {{u"Polio"_s, QDate(2005, 4, 3)}},
     {u"2005-04-03"_s, empty, u"2005-06-03"_s, empty}, {true, false, false, false}},
    {"ExtraDosesFillTheFollowingColumnsAndMoveNothing", {u"BCG"_s, u"0 m"_s, empty, u"6 m"_s, empty},
     QDate(2005, 1, 1), {{u"BCG"_s, QDate(2005, 1, 1)}, {u"BCG"_s, QDate(2005, 2, 10)}},
     {u"2005-01-01"_s, u"2005-02-10"_s, u"2005-07-01"_s, empty}, {true, true, false, false}},
    {"DosesBeyondTheLastColumnAreNotShown", {u"HIB"_s, u"0 m"_s, empty, empty, empty},
     QDate(2005, 1, 1), {{u"HIB"_s, QDate(2005, 1, 2)}, {u"HIB"_s, QDate(2005, 1, 3)}, {u"HIB"_s, QDate(2005, 1, 4)},
                         {u"HIB"_s, QDate(2005, 1, 5)}, {u"HIB"_s, QDate(2005, 1, 6)}},
     {u"2005-01-02"_s, u"2005-01-03"_s, u"2005-01-04"_s, u"2005-01-05"_s}, {true, true, true, true}},
    {"NamesMatchWithCaseButWithoutTheSchedulesBlanks", {u" DBT "_s, u"3 m"_s, empty, empty, empty},
     QDate(2005, 1, 1), {{u"dbt"_s, QDate(2005, 4, 5)}, {u"DBT "_s, QDate(2005, 4, 6)}},
     {u"2005-04-01"_s, empty, empty, empty}, {false, false, false, false}},
    {"WithoutABirthDateTheAgesStayAndDosesAreStillWritten", {u"DBT"_s, u"3 m"_s, u"4 m"_s, empty, empty},
     std::nullopt, {{u"DBT"_s, QDate(2005, 4, 11)}},
     {u"2005-04-11"_s, u"4 m"_s, empty, empty}, {true, false, false, false}},
    {"AnUnreadableAgeKeepsItsText", {u"DBT"_s, u"three m"_s, u"4 m"_s, empty, empty},
     QDate(2005, 1, 1), {}, {u"three m"_s, u"2005-05-01"_s, empty, empty}, {false, false, false, false}},
};
// clang-format on

class DueDateCases : public testing::TestWithParam<DueCase> {};

TEST_P(DueDateCases, GiveTheCellsAndMarks)
{
    const DueCase& row = GetParam();
    const MarkedGrid grid = dueDateGrid(schedule(row.row), row.birth, row.doses, isoText);
    // The checks below index row 1, so a grid of another size ends the test here.
    ASSERT_EQ(grid.texts.size(), 2);
    EXPECT_EQ(grid.texts[0], schedule(row.row)[0]);
    EXPECT_EQ(grid.texts[1][0], row.row[0]);
    EXPECT_EQ(grid.texts[1].mid(1), row.expected);
    // The marks have a flag for the name column too; it is skipped here and checked on its own, as
    // a name is never marked.
    EXPECT_EQ(std::vector<bool>(grid.marked[1].begin() + 1, grid.marked[1].end()), row.marked);
    EXPECT_FALSE(grid.marked[1][0]);
}

INSTANTIATE_TEST_SUITE_P(Schedules, DueDateCases, testing::ValuesIn(dueCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Doses are matched by name for each row separately, so one dose fills both DBT rows although they
// were due on different dates. Rota has no row and changes nothing, and Polio keeps its computed
// 2005-04-01.
TEST(DueDates, TwoRowsOfOneNameBothTakeTheDoses)
{
    GridRows grid = schedule({u"DBT"_s, u"3 m"_s, empty, empty, empty});
    grid.append({u"DBT"_s, u"4 m"_s, empty, empty, empty});
    grid.append({u"Polio"_s, u"3 m"_s, empty, empty, empty});
    const std::vector<GivenDose> doses{{u"DBT"_s, QDate(2005, 4, 2)}, {u"Rota"_s, QDate(2005, 4, 2)}};
    const MarkedGrid due = dueDateGrid(grid, QDate(2005, 1, 1), doses, isoText);
    EXPECT_EQ(due.texts[1][1], u"2005-04-02"_s);
    EXPECT_EQ(due.texts[2][1], u"2005-04-02"_s);
    EXPECT_EQ(due.texts[3][1], u"2005-04-01"_s);
    EXPECT_TRUE(due.marked[1][1] && due.marked[2][1]);
    EXPECT_FALSE(due.marked[3][1]);

    // The schedule grid takes the same doses but only marks them: the texts stay ages, and the
    // header row stays unmarked.
    const MarkedGrid marked = markedSchedule(grid, doses);
    EXPECT_EQ(marked.texts, grid);
    EXPECT_TRUE(marked.marked[1][1] && marked.marked[2][1]);
    EXPECT_FALSE(marked.marked[1][2] || marked.marked[3][1] || marked.marked[0][1]);
}

TEST(DueDates, TheScheduleGridMarksTheKthDoseInColumnK)
{
    const GridRows grid = schedule({u"HepatitB"_s, u"3 m"_s, u"4 m"_s, u"5 m"_s, u"17 m"_s});
    // The count runs per vaccine. The BCG dose in between is not counted, so the third dose of the
    // list is the second of HepatitB and marks column 2.
    const MarkedGrid marked = markedSchedule(
        grid, {{u"HepatitB"_s, QDate(2005, 4, 1)}, {u"BCG"_s, QDate(2005, 4, 1)}, {u"HepatitB"_s, QDate(2005, 5, 1)}});
    // The first flag belongs to the name column, so the two given doses are the second and third
    // flags.
    EXPECT_EQ(marked.marked[1], (std::vector<bool>{false, true, true, false, false}));
    EXPECT_EQ(marked.texts[1][2], u"4 m"_s);
}

} // namespace
