// The pathology window's own age text: completed months, parts of nought left out, and the
// three ranges of months and days, years and months, and years alone.

#include "../exam/ExamFixture.h"
#include "core/ProgramVariables.h"
#include "pathology/frmpathology.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PathologyAge, CountsCompletedMonthsAndLeavesOutEmptyParts)
{
    examtest::useLanguage(u"tr"_s);
    const struct {
        const char* birth;
        const char* day;
        std::optional<QString> age;
        int months; // `yasay` afterwards; -1: left as it was
    } cases[] = {
        {"1980", "15.06.2024", u"44"_s, -1},
        {"31.01.2020", "01.03.2020", u"1 Ay 1 Gün"_s, 1},       // the month ends on 29 February
        {"12.05.2024", "12.06.2024", u"1 Ay "_s, 1},            // no days
        {"01.06.2024", "15.06.2024", u"14 Gün"_s, 0},           // no months
        {"15.06.2024", "15.06.2024", u""_s, 0},                 // the birth day itself
        {"10.03.2020", "12.06.2024", u"4 Yaş 3 Ay "_s, 51},
        {"15.06.2000", "14.06.2018", u"17 Yaş 11 Ay "_s, 215},
        {"15.06.2000", "15.06.2018", u"18 Yaş"_s, 216},
        {"15.06.2020", "14.06.2024", u"3 Yaş 11 Ay "_s, 47},
        {"16.06.2024", "15.06.2024", u""_s, -1},                // born after the date
        {"", "15.06.2024", std::nullopt, -1},                   // an empty birth is no year
        {"abc", "15.06.2024", std::nullopt, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.birth) + " at " + c.day);
        yasay = -1;
        dogumbilgisi = QString::fromLatin1(c.birth);
        hesaptarihi = QString::fromLatin1(c.day);
        EXPECT_EQ(frmpathology::YHYaş(), c.age);
        EXPECT_EQ(yasay, c.months);
    }
}
