// The age text from a birth year or birth date at a date of computation.
//
// The age counts completed months: one born on the 20th is a month older only from the 20th
// on. Cases marked "completed months" read differently from a count of calendar months,
// which would make a person born on 30 November 2024 two years and a month old on
// 1 December 2026, after only 24 months and a day.

#include "core/ProgramVariables.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/runtime/RuntimeError.h"
#include "services/yashesapla.h"
#include "support/services/LanguageChoice.h"

#include <gtest/gtest.h>

namespace {

struct AgeCase {
    const char* birth;
    const char* on;
    const char* turkish;
    const char* english;
};

void PrintTo(const AgeCase& c, std::ostream* out)
{
    *out << c.birth << " at " << c.on;
}

class AgeText : public testing::TestWithParam<AgeCase> {
protected:
    void SetUp() override { basic::setRegionalSettings(basic::RegionalSettings::turkish()); }

    QString ageIn(const char* language)
    {
        servicestest::useLanguage(QString::fromLatin1(language));
        dogumbilgisi = QString::fromUtf8(GetParam().birth);
        hesaptarihi = QString::fromUtf8(GetParam().on);
        return yashesapla();
    }
};

TEST_P(AgeText, InBothLanguages)
{
    EXPECT_EQ(ageIn("tr"), QString::fromUtf8(GetParam().turkish));
    EXPECT_EQ(ageIn("en"), QString::fromUtf8(GetParam().english));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Dates, AgeText, testing::Values(
    // A birth year alone: the difference of the years.
    AgeCase{"1980",       "16.12.2026", "46",            "46"},
    AgeCase{"1.1.80",     "16.12.2026", "46",            "46"},            // a short date is a date, not a year
    AgeCase{"1.6.26",     "16.12.2026", "6 Ay 15 Gün",   "6 Mounth 15 Day"},
    AgeCase{"2030",       "16.12.2026", "-4",            "-4"},
    // Months and days up to two years.
    AgeCase{"15.01.2026", "14.03.2026", "1 Ay 27 Gün",   "1 Mounth 27 Day"},
    AgeCase{"31.01.2026", "01.03.2026", "1 Ay 1 Gün",    "1 Mounth 1 Day"},
    AgeCase{"31.01.2026", "28.02.2026", "1 Ay 0 Gün",    "1 Mounth 0 Day"},
    AgeCase{"29.02.2024", "28.02.2025", "12 Ay 0 Gün",   "12 Mounth 0 Day"},
    AgeCase{"16.12.2026", "16.12.2026", "0 Ay 0 Gün",    "0 Mounth 0 Day"},
    // A birth after the date of computation.
    AgeCase{"20.01.2027", "16.12.2026", "-2 Ay 26 Gün",  "-2 Mounth 26 Day"},
    AgeCase{"01.01.2030", "16.12.2026", "-37 Ay 15 Gün", "-37 Mounth 15 Day"},
    // The boundary of 24 and 25 months.
    AgeCase{"17.12.2024", "16.12.2026", "23 Ay 29 Gün",  "23 Mounth 29 Day"},
    AgeCase{"16.12.2024", "16.12.2026", "24 Ay 0 Gün",   "24 Mounth 0 Day"},
    AgeCase{"30.11.2024", "01.12.2026", "24 Ay 1 Gün",   "24 Mounth 1 Day"},   // completed months
    AgeCase{"16.12.2024", "15.01.2027", "24 Ay 30 Gün",  "24 Mounth 30 Day"},  // completed months
    AgeCase{"16.12.2024", "16.01.2027", "2 Yaş 1 Ay",    "2 Year 1 Mounth"},
    // Years and months: the month is complete only on the birth day's date.
    AgeCase{"20.03.2020", "19.06.2026", "6 Yaş 2 Ay",    "6 Year 2 Mounth"},   // completed months
    AgeCase{"20.03.2020", "20.06.2026", "6 Yaş 3 Ay",    "6 Year 3 Mounth"},
    // The boundary of 143 and 144 months.
    AgeCase{"31.12.2014", "01.12.2026", "11 Yaş 11 Ay",  "11 Year 11 Mounth"}, // completed months
    AgeCase{"16.12.2014", "15.12.2026", "11 Yaş 11 Ay",  "11 Year 11 Mounth"}, // completed months
    AgeCase{"16.12.2014", "16.12.2026", "12",            "12"},
    // Whole years: a birthday not yet reached this year does not count.
    AgeCase{"20.06.1990", "19.06.2026", "35",            "35"},                // completed months
    AgeCase{"20.06.1990", "20.06.2026", "36",            "36"}));
// clang-format on

TEST(AgeTextInput, ReadsTheDatesAsTheCardShowsThem)
{
    basic::setRegionalSettings(basic::RegionalSettings::englishUS());
    servicestest::useLanguage(QStringLiteral("en"));
    dogumbilgisi = basic::shortDateText(QDate(2025, 1, 15));
    hesaptarihi = basic::shortDateText(QDate(2026, 3, 14));
    EXPECT_EQ(yashesapla(), QStringLiteral("13 Mounth 27 Day"));
}

TEST(AgeTextInput, ChangesNoProgramWideVariable)
{
    basic::setRegionalSettings(basic::RegionalSettings::turkish());
    yasay = 7;
    dogumbilgisi = QStringLiteral("15.01.2026");
    hesaptarihi = QStringLiteral("14.03.2026");
    yashesapla();
    EXPECT_EQ(yasay, 7);
    EXPECT_EQ(dogumbilgisi, QStringLiteral("15.01.2026"));
    EXPECT_EQ(hesaptarihi, QStringLiteral("14.03.2026"));
}

struct BadInput {
    const char* birth;
    const char* on;
};

class AgeTextConversionError : public testing::TestWithParam<BadInput> {};

TEST_P(AgeTextConversionError, FailsWithATypeMismatch)
{
    basic::setRegionalSettings(basic::RegionalSettings::turkish());
    dogumbilgisi = QString::fromUtf8(GetParam().birth);
    hesaptarihi = QString::fromUtf8(GetParam().on);
    try {
        const QString age = yashesapla();
        ADD_FAILURE() << "gave " << age.toStdString();
    } catch (const basic::RuntimeError& error) {
        EXPECT_EQ(error.number(), basic::TypeMismatch);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Inputs, AgeTextConversionError, testing::Values(
    BadInput{"",            "16.12.2026"},
    BadInput{"980",         "16.12.2026"}, // a year has four digits
    BadInput{"-5",          "16.12.2026"},
    BadInput{"19a0",        "16.12.2026"},
    BadInput{"32.13.2020",  "16.12.2026"},
    BadInput{"yesterday",   "16.12.2026"},
    BadInput{"1980",        ""},
    BadInput{"15.03.1980",  "someday"}));
// clang-format on

} // namespace
