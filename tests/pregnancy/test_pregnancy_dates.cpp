// The pregnancy's dates as a table of cases: the expected delivery date 280 days after the
// last menstrual period across month ends and leap years, the gestational week of a day, and
// the Rh warning.

#include "PregnancyFixture.h"
#include "pregnancy/PregnancyDates.h"

#include <gtest/gtest.h>

namespace {

// The name becomes part of the test's name, so it must be unique within the table and hold just
// letters, digits or underscores, as GoogleTest requires.
struct DeliveryCase {
    const char* name;
    QDate lastPeriod;
    QDate expected;
};

class ExpectedDelivery : public ::testing::TestWithParam<DeliveryCase> {};

TEST_P(ExpectedDelivery, Is280DaysAfterTheLastPeriod)
{
    // Compares whole dates, so an error of one day at a month end or leap day fails the case.
    EXPECT_EQ(pregnancy::expectedDelivery(GetParam().lastPeriod), GetParam().expected);
}

// EndingOnLeapDay: 220 days remain in 2023 after 25 May, and the other 60 are 31 in January and 29
// in February. CenturyNotLeap starts on 1 June like MidYearCommon but ends on 8 March instead of 7
// March, because 2100 has no 29 February.
INSTANTIATE_TEST_SUITE_P(Dates, ExpectedDelivery,
                         ::testing::Values(
                             // Across February of a common year and of a leap year.
                             DeliveryCase{"MidYearCommon", QDate(2023, 6, 1), QDate(2024, 3, 7)},
                             DeliveryCase{"MidYearBeforeLeapDay", QDate(2023, 5, 1), QDate(2024, 2, 5)},
                             DeliveryCase{"OverLeapDay", QDate(2023, 6, 20), QDate(2024, 3, 26)},
                             DeliveryCase{"OnLeapDay", QDate(2024, 2, 29), QDate(2024, 12, 5)},
                             DeliveryCase{"EndingOnLeapDay", QDate(2023, 5, 25), QDate(2024, 2, 29)},
                             DeliveryCase{"EndOfJanuary", QDate(2024, 1, 31), QDate(2024, 11, 6)},
                             DeliveryCase{"EndOfYear", QDate(2024, 12, 31), QDate(2025, 10, 7)},
                             DeliveryCase{"CommonYearFebruary", QDate(2025, 2, 28), QDate(2025, 12, 5)},
                             DeliveryCase{"CenturyNotLeap", QDate(2099, 6, 1), QDate(2100, 3, 8)}),
                         [](const ::testing::TestParamInfo<DeliveryCase>& info) {
                             // Names the cases in the test output by their text instead of by
                             // their index.
                             return std::string(info.param.name);
                         });

// The week is the number of completed weeks between the two dates, so the first seven days, 0 to
// 6, belong to week 0.
struct WeekCase {
    const char* name;
    QDate lastPeriod;
    QDate day;
    int week;
};

class GestationalWeek : public ::testing::TestWithParam<WeekCase> {};

TEST_P(GestationalWeek, CountsWholeWeeksFromTheLastPeriod)
{
    // The remainder is dropped, not rounded: 45 days are 6 weeks and 3 days and give 6.
    EXPECT_EQ(pregnancy::gestationalWeek(GetParam().lastPeriod, GetParam().day), GetParam().week);
}

// The two February cases both span 14 days: in 2024 from the 22nd to 7 March, in 2023 to 8 March,
// since there is no 29th. AtTheExpectedDate ties this table to the one above: 280 days are exactly
// 40 weeks.
INSTANTIATE_TEST_SUITE_P(
    Dates, GestationalWeek,
    ::testing::Values(WeekCase{"DayAfterIsWeek0", QDate(2024, 3, 1), QDate(2024, 3, 2), 0},
                      WeekCase{"SixDaysIsWeek0", QDate(2024, 3, 1), QDate(2024, 3, 7), 0},
                      WeekCase{"SevenDaysIsWeek1", QDate(2024, 3, 1), QDate(2024, 3, 8), 1},
                      WeekCase{"FourteenDaysIsWeek2", QDate(2024, 3, 1), QDate(2024, 3, 15), 2},
                      WeekCase{"FortyFiveDaysIsWeek6", QDate(2024, 1, 1), QDate(2024, 2, 15), 6},
                      WeekCase{"OverLeapDay", QDate(2024, 2, 22), QDate(2024, 3, 7), 2},
                      WeekCase{"OverCommonFebruary", QDate(2023, 2, 22), QDate(2023, 3, 8), 2},
                      WeekCase{"OverYearEnd", QDate(2024, 12, 25), QDate(2025, 1, 22), 4},
                      WeekCase{"AtTheExpectedDate", QDate(2024, 1, 1), QDate(2024, 10, 7), 40}),
    [](const ::testing::TestParamInfo<WeekCase>& info) { return std::string(info.param.name); });

// The groups are written as the program's texts, letter and Rh sign together, with the mother's
// first; swapping the two would change the result.
struct RhCase {
    const char* name;
    const char* own;
    const char* partner;
    bool warning;
};

class RhWarning : public ::testing::TestWithParam<RhCase> {};

TEST_P(RhWarning, OnlyANegativeMotherWithAPositivePartner)
{
    EXPECT_EQ(pregnancy::rhWarning(QString::fromUtf8(GetParam().own), QString::fromUtf8(GetParam().partner)),
              GetParam().warning);
}

// The warning case pairs 0 Rh(-) with AB Rh(+). Making the partner negative or the mother positive
// takes the warning away.
INSTANTIATE_TEST_SUITE_P(Groups, RhWarning,
                         ::testing::Values(RhCase{"NegativeWithPositive", "0 Rh(-)", "AB Rh(+)", true},
                                           RhCase{"NegativeWithNegative", "0 Rh(-)", "A Rh(-)", false},
                                           RhCase{"NegativeWithNone", "0 Rh(-)", "", false},
                                           RhCase{"PositiveWithPositive", "A Rh(+)", "B Rh(+)", false},
                                           RhCase{"NoGroupOnTheCard", "", "B Rh(+)", false}),
                         [](const ::testing::TestParamInfo<RhCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ExpectedDeliveryShown, UpTo330DaysAfterThePeriod)
{
    // The limit is inclusive: day 330 is 26.11.2024, 50 days past the expected date of 07.10.2024,
    // and still counts; 27.11.2024 no longer does.
    const QDate period(2024, 1, 1);
    EXPECT_TRUE(pregnancy::deliveryStillExpected(period, period.addDays(330)));
    EXPECT_FALSE(pregnancy::deliveryStillExpected(period, period.addDays(331)));
}

} // namespace
