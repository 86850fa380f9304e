// The standard vaccination schedule: its size text, the default schedule, and the two
// reserved rows of `Motor` it is stored in, read back as the editor and the grids read them.

#include "PaediatricsFixture.h"
#include "data/MotorRows.h"
#include "paediatrics/VaccinationSchedule.h"
#include "support/services/LanguageChoice.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vaccination;

namespace {

struct ScheduleSizeCase {
    const char* text;
    std::optional<ScheduleSize> size;
};

// Each side starts at 2, so 2X2 is read while 1X12 and 5X1 give no size; 300X300 is still read but
// 301 columns are not. Only a capital X separates the numbers, and in 5X12X7 the part from the
// second X on is ignored.
const ScheduleSizeCase sizeCases[] = {
    {"5X12", ScheduleSize{5, 12}},      {"3X20", ScheduleSize{3, 20}},  {"300X300", ScheduleSize{300, 300}},
    {"2X2", ScheduleSize{2, 2}},        {"5x12", std::nullopt},         {"X12", std::nullopt},
    {"5X", std::nullopt},               {"1X12", std::nullopt},         {"5X1", std::nullopt},
    {"301X5", std::nullopt},            {"", std::nullopt},             {"5X12X7", ScheduleSize{5, 12}},
};

TEST(ScheduleSizeText, ReadsColumnsThenRowsAfterTheFirstCapitalX)
{
    for (const ScheduleSizeCase& row : sizeCases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(readSizeText(QString::fromLatin1(row.text)), row.size);
    }
    EXPECT_EQ(sizeText({5, 12}), u"5X12"_s);
}

TEST(DefaultSchedule, IsTwelveRowsOfFiveColumnsHeadedInTheLanguage)
{
    const GridRows grid = defaultSchedule();
    EXPECT_EQ(sizeOf(grid), (ScheduleSize{5, 12}));
    EXPECT_EQ(grid[0], QStringList({u"Doz"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(grid[1], QStringList({u"BCG"_s, u"0 m"_s, QString(), QString(), QString()}));
    EXPECT_EQ(grid[5][0], u"Kızamık"_s);
    EXPECT_EQ(grid[7], QStringList({u"HepatitB"_s, u"3 m"_s, u"4 m"_s, u"5 m"_s, u"17 m"_s}));
    EXPECT_EQ(grid[10][0], u"Su Çiçeği"_s);
    EXPECT_EQ(grid[11][0], u"Tetanoz"_s);
    // The heading word is looked up when the schedule is built, so the grid has to be built again
    // after the switch. Vaccine names such as the one in row 5 stay the same in both languages.
    servicestest::useLanguage(u"en"_s);
    EXPECT_EQ(defaultSchedule()[0][0], u"Dose"_s);
    EXPECT_EQ(defaultSchedule()[5][0], u"Kızamık"_s);
}

struct AgeCase {
    const char* cell;
    std::optional<int> months;
};

// A small y multiplies by 12, so "1,5 y" gives 18, with comma or point alike; a capital Y counts
// as months and "1 Y" gives 1. Halves go up, 2.5 to 3. The last character is dropped whatever it
// is: "12" leaves 1, while "7" leaves nothing to read and gives no age.
const AgeCase ageCases[] = {
    {"0 m", 0},  {"15 m", 15},   {"1 y", 12},          {"1 Y", 1},         {"1,5 y", 18},
    {"1.5 y", 18}, {"2,5 m", 3}, {"", std::nullopt},   {"m", std::nullopt}, {"abc m", std::nullopt},
    {"7", std::nullopt}, {"12", 1},
};

TEST(ScheduleCellAge, IsTheNumberBeforeTheLastCharacterInMonthsOrYears)
{
    for (const AgeCase& row : ageCases) {
        SCOPED_TRACE(row.cell);
        EXPECT_EQ(cellAgeInMonths(QString::fromLatin1(row.cell)), row.months);
    }
}

using StoredSchedule = paediatricstest::DatabaseTest;

TEST_F(StoredSchedule, NothingStoredLeavesTheEditorsGridAndGivesTheReadersNone)
{
    EXPECT_FALSE(scheduleStored());
    EXPECT_FALSE(storedSchedule().has_value());
    // With nothing stored, the editor's reader hands back the grid it was given, whereas the
    // readers' function above reports that there is none.
    EXPECT_EQ(storedScheduleOver(defaultSchedule()), defaultSchedule());
}

TEST_F(StoredSchedule, TheDefaultScheduleStoresAsFiveXTwelveAndItsGridText)
{
    storeSchedule(defaultSchedule());
    EXPECT_EQ(paediatricstest::storedMotorText(motorrows::scheduleSizeName()), u"5X12"_s);
    const QString text = paediatricstest::storedMotorText(motorrows::scheduleGridName());
    EXPECT_TRUE(text.startsWith(u"Doz\t1\t2\t3\t4\rBCG\t0 m\t\t\t\rDBT\t3 m"_s)) << text.toStdString();
    // Twelve rows need 11 separators, with none after the last row; five columns need 4 tabs in
    // each row, 4 x 12 = 48. Empty cells keep their tabs, which holds every cell in its column.
    EXPECT_EQ(text.count(u'\r'), 11);
    EXPECT_EQ(text.count(u'\t'), 48);
    EXPECT_EQ(storedSchedule(), defaultSchedule());
    // Written again, the rows are replaced, never appended to.
    storeSchedule(defaultSchedule());
    EXPECT_EQ(paediatricstest::storedMotorText(motorrows::scheduleGridName()), text);
}

TEST_F(StoredSchedule, AStoredSizeKeepsTheCellsWithinItAndEmptiesNewOnes)
{
    // Three columns cut the last two off each default row, and twenty rows add rows 12 to 19 as
    // empty ones, of which only row 15 is filled here.
    GridRows small = resizedGrid(defaultSchedule(), {3, 20});
    small[15] = QStringList({u"Rota"_s, u"2 m"_s, u"1,5 y"_s});
    storeSchedule(small);
    const GridRows opened = storedScheduleOver(defaultSchedule());
    EXPECT_EQ(sizeOf(opened), (ScheduleSize{3, 20}));
    EXPECT_EQ(opened[15], QStringList({u"Rota"_s, u"2 m"_s, u"1,5 y"_s}));
    EXPECT_EQ(opened[12], QStringList(3));
    EXPECT_EQ(opened[2], QStringList({u"DBT"_s, u"3 m"_s, u"4 m"_s}));
}

TEST_F(StoredSchedule, ASizeRowWithoutItsGridGivesThatSizeWithTheTextsThatFit)
{
    // Seven columns and three rows are wider but shorter than the default, so the test covers both
    // padding and cutting when the grid row is absent.
    motorrows::writeTexts({{motorrows::scheduleSizeName(), u"7X3"_s}});
    const GridRows opened = storedScheduleOver(defaultSchedule());
    EXPECT_EQ(sizeOf(opened), (ScheduleSize{7, 3}));
    EXPECT_EQ(opened[1], QStringList({u"BCG"_s, u"0 m"_s, QString(), QString(), QString(), QString(), QString()}));
    // The grids of the vaccination window get the size and empty cells.
    EXPECT_EQ(storedSchedule(), GridRows(3, QStringList(7)));
}

TEST_F(StoredSchedule, ANameWithATabOrLineBreakCannotShiftTheStoredCells)
{
    GridRows grid = defaultSchedule();
    // Tab and carriage return are the separators of the stored text. Each is stored as a blank, so
    // the next cell and the next row still read back in place.
    grid[1][0] = u"BCG\tnew\rline"_s;
    storeSchedule(grid);
    const std::optional<GridRows> back = storedSchedule();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ((*back)[1][0], u"BCG new line"_s);
    EXPECT_EQ((*back)[1][1], u"0 m"_s);
    EXPECT_EQ((*back)[2], grid[2]);
}

TEST_F(StoredSchedule, OtherRowsOfMotorAreNeverTouched)
{
    motorrows::writeTexts({{u"Ayşe Yılmaz"_s, u"X\t/"_s}});
    storeSchedule(defaultSchedule());
    EXPECT_EQ(paediatricstest::storedMotorText(u"Ayşe Yılmaz"_s), u"X\t/"_s);
}

TEST(ScheduleRowNames, AreReservedWhateverTheirCaseAndBlanks)
{
    EXPECT_TRUE(motorrows::isScheduleRowName(u"-Vaccin Grids-"_s));
    // Case and outer blanks are ignored, but the hyphens belong to the name: without them it is an
    // ordinary one.
    EXPECT_TRUE(motorrows::isScheduleRowName(u" -vaccin standard- "_s));
    EXPECT_FALSE(motorrows::isScheduleRowName(u"Vaccin Grids"_s));
    EXPECT_FALSE(motorrows::isScheduleRowName(u"Ayşe"_s));
}

} // namespace
