// The age at the examination date of the cardiology windows, as a table of cases, through the
// card's one birth reader: a birth text that is neither a date nor a year gives no age.

#include "CardiologyFixture.h"
#include "cardiology/CardiologyAge.h"
#include "core/ProgramVariables.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct AgeCase {
    const char* name;
    QString birth;
    QString at;
    QString age;
    int months; // the months `yasay` takes; -1: it is left as it was
};

std::ostream& operator<<(std::ostream& out, const AgeCase& c)
{
    return out << c.name;
}

class CardiologyAge : public ::testing::TestWithParam<AgeCase> {};

TEST_P(CardiologyAge, IsCountedInMonthsAndDays)
{
    const AgeCase& c = GetParam();
    yasay = -7;
    dogumbilgisi = c.birth;
    hesaptarihi = c.at;
    EXPECT_EQ(YHYaş(), c.age);
    EXPECT_EQ(yasay, c.months < 0 ? -7 : c.months);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CardiologyAge,
    ::testing::Values(AgeCase{"BornOnTheDay", u"10.05.2024"_s, u"10.05.2024"_s, u"Yenidoğan"_s, 0},
                      AgeCase{"TwoYearsAndAMonth", u"15.03.2022"_s, u"10.05.2024"_s, u"2 Yaş 1 Ay "_s, 25},
                      AgeCase{"WholeYearsKeepTheirBlank", u"15.03.2021"_s, u"15.03.2024"_s, u"3 Yaş "_s, 36},
                      AgeCase{"TwoMonthsNoDays", u"10.01.2023"_s, u"10.03.2023"_s, u"2 Ay "_s, 2},
                      AgeCase{"ShortMonthCountsFromItsLastDay", u"31.01.2023"_s, u"01.03.2023"_s, u"1 Ay 1 Gün"_s, 1},
                      AgeCase{"DaysOnly", u"01.06.2024"_s, u"15.06.2024"_s, u"14 Gün"_s, 0},
                      AgeCase{"GrownUpWholeYearsOnly", u"15.03.2000"_s, u"20.06.2024"_s, u"24 Yaş"_s, 291},
                      AgeCase{"ExactlyTwentyFourMonthsIsInYears", u"15.03.2022"_s, u"15.03.2024"_s, u"2 Yaş "_s, 24},
                      AgeCase{"ADayShortOfTwentyFourMonthsIsInMonths", u"16.03.2022"_s, u"15.03.2024"_s,
                              u"23 Ay 28 Gün"_s, 23},
                      AgeCase{"YearAloneIsABareNumber", u"1999"_s, u"20.06.2024"_s, u"25"_s, -1},
                      AgeCase{"YearOfTheRecordItselfIsZero", u"2024"_s, u"20.06.2024"_s, u"0"_s, -1},
                      AgeCase{"EmptyBirthGivesNoAge", u""_s, u"20.06.2024"_s, u""_s, -1},
                      AgeCase{"TextThatIsNoBirthGivesNoAge", u"unknown"_s, u"20.06.2024"_s, u""_s, -1},
                      AgeCase{"BirthAfterTheDateGivesNoAge", u"01.07.2024"_s, u"20.06.2024"_s, u""_s, -1}),
    [](const ::testing::TestParamInfo<AgeCase>& info) { return std::string(info.param.name); });

} // namespace
