// The age in whole months that chooses the growth reference tables: calendar months, one
// less while the day of the month is not yet reached.

#include "core/ProgramVariables.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/runtime/RuntimeError.h"
#include "services/aylar.h"

#include <gtest/gtest.h>

namespace {

struct MonthsCase {
    const char* birth;
    const char* on;
    int months;
};

// Rows are birth, date of computation and months, written day.month.year. From 31.01.2004 to
// 29.02.2004 the months differ by 1, but day 29 is before 31, so the age is 0; on 01.03.2004 they
// differ by 2 and the age is 1. A date earlier in the birth month gives 0 - 1 = -1.
const MonthsCase monthsCases[] = {
    {"15.03.2004", "15.03.2004", 0},  {"15.03.2004", "14.04.2004", 0},  {"15.03.2004", "15.04.2004", 1},
    {"31.01.2004", "29.02.2004", 0},  {"31.01.2004", "01.03.2004", 1},  {"15.03.2004", "10.03.2004", -1},
    {"29.02.2004", "28.02.2005", 11}, {"29.02.2004", "01.03.2005", 12}, {"01.01.2004", "31.12.2005", 23},
    {"01.01.2004", "01.01.2006", 24}, {"01.01.2004", "01.02.2006", 25}, {"10.06.2000", "09.06.2018", 215},
};

TEST(AgeInMonths, CountsCalendarMonthsLessAMonthBeforeTheDay)
{
    // Set before the texts are read, since the rows are in the Turkish short date form.
    basic::setRegionalSettings(basic::RegionalSettings::turkish());
    for (const MonthsCase& row : monthsCases) {
        SCOPED_TRACE(std::string(row.birth) + " at " + row.on);
        dogumbilgisi = QString::fromLatin1(row.birth);
        hesaptarihi = QString::fromLatin1(row.on);
        EXPECT_EQ(aylar(), row.months);
    }
}

TEST(AgeInMonths, ABirthYearAloneIsNoDate)
{
    basic::setRegionalSettings(basic::RegionalSettings::turkish());
    dogumbilgisi = QStringLiteral("2004");
    hesaptarihi = QStringLiteral("01.01.2006");
    // yashesapla() accepts a year of four digits; aylar() must throw on the same text.
    EXPECT_THROW(aylar(), basic::RuntimeError);
}

} // namespace
