// The birth entry of the card, read in one way for the age, the card's save rule and the
// record windows' date check: a date in the regional short form, or a year of four digits.

#include "platform/clock/Clock.h"
#include "platform/runtime/RegionalSettings.h"
#include "services/BirthEntry.h"

#include <gtest/gtest.h>

namespace {

struct EntryCase {
    const char* name;
    const char* text;
    BirthEntry::Form form;
    int year;   // the year written or the date's year; 0 for neither
    bool valid; // may be stored on a card, today being 17.12.2026
};

void PrintTo(const EntryCase& c, std::ostream* out)
{
    *out << c.text;
}

class BirthEntryReading : public testing::TestWithParam<EntryCase> {
protected:
    void SetUp() override
    {
        basic::setRegionalSettings(basic::RegionalSettings::turkish());
        basic::setClockForTest(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    }
};

TEST_P(BirthEntryReading, GivesItsFormAndValidity)
{
    const EntryCase& c = GetParam();
    const BirthEntry entry = readBirthEntry(QString::fromUtf8(c.text));
    EXPECT_EQ(entry.form, c.form);
    EXPECT_EQ(entry.year, c.year);
    EXPECT_EQ(isValidBirthEntry(QString::fromUtf8(c.text)), c.valid);
}

using F = BirthEntry::Form;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Entries, BirthEntryReading, testing::Values(
    EntryCase{"FullDate",          "12.05.1980", F::Date, 1980, true},
    EntryCase{"ShortDate",         "1.1.60",     F::Date, 1960, true},
    EntryCase{"FutureDate",        "01.01.2030", F::Date, 2030, true},
    EntryCase{"Year",              "1980",       F::Year, 1980, true},
    EntryCase{"FirstYear",         "1801",       F::Year, 1801, true},
    EntryCase{"ThisYear",          "2026",       F::Year, 2026, true},
    EntryCase{"Year1800",          "1800",       F::Year, 1800, false},
    EntryCase{"NextYear",          "2027",       F::Year, 2027, false},
    EntryCase{"LeadingZero",       "0980",       F::Year, 980,  false},
    EntryCase{"ThreeDigits",       "980",        F::None, 0,    false},
    EntryCase{"Negative",          "-5",         F::None, 0,    false},
    EntryCase{"BlankBeforeYear",   " 1980",      F::None, 0,    false},
    EntryCase{"NoSuchMonth",       "15.13.1980", F::None, 0,    false},
    EntryCase{"TimeOfDay",         "10:30",      F::None, 0,    false},
    EntryCase{"Letters",           "abcd",       F::None, 0,    false},
    EntryCase{"Empty",             "",           F::None, 0,    false}),
    [](const testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
