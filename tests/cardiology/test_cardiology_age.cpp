// The age at the examination date of the cardiology windows, as a table of cases, through the
// card's one birth reader: a birth text that is neither a date nor a year gives no age.

#include "CardiologyFixture.h"
#include "cardiology/CardiologyAge.h"
#include "core/ProgramVariables.h"

#include <gtest/gtest.h>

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
    ::testing::Values(AgeCase{"BornOnTheDay", "10.05.2024", "10.05.2024", "Yenidoğan", 0},
                      AgeCase{"TwoYearsAndAMonth", "15.03.2022", "10.05.2024", "2 Yaş 1 Ay ", 25},
                      AgeCase{"WholeYearsKeepTheirBlank", "15.03.2021", "15.03.2024", "3 Yaş ", 36},
                      AgeCase{"TwoMonthsNoDays", "10.01.2023", "10.03.2023", "2 Ay ", 2},
                      AgeCase{"ShortMonthCountsFromItsLastDay", "31.01.2023", "01.03.2023", "1 Ay 1 Gün", 1},
                      AgeCase{"DaysOnly", "01.06.2024", "15.06.2024", "14 Gün", 0},
                      AgeCase{"GrownUpWholeYearsOnly", "15.03.2000", "20.06.2024", "24 Yaş", 291},
                      AgeCase{"YearAloneIsABareNumber", "1999", "20.06.2024", "25", -1},
                      AgeCase{"EmptyBirthGivesNoAge", "", "20.06.2024", "", -1},
                      AgeCase{"TextThatIsNoBirthGivesNoAge", "unknown", "20.06.2024", "", -1},
                      AgeCase{"BirthAfterTheDateGivesNoAge", "01.07.2024", "20.06.2024", "", -1}),
    [](const ::testing::TestParamInfo<AgeCase>& info) { return std::string(info.param.name); });

} // namespace
