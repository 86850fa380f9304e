// The exercise test's heart-rate figures: the target heart rate from the card's birth entry
// and the test's date, and the ratio of the target to the rate reached, as tables of cases;
// then the two figures as the window shows them while the user works.

#include "EforFixture.h"
#include "efor/HeartRates.h"
#include "efor/frmefor.h"
#include "platform/runtime/RegionalSettings.h"
#include "support/TestToday.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A case with no target expects the function to give none. The name also becomes the suffix of the
// test's name, so it has to be unique and made of letters, digits or underscores.
struct TargetCase {
    const char* name;
    QString birth;
    QDate test;
    std::optional<int> target;
};

// GoogleTest prints a failing case through this operator; without it the message would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const TargetCase& c)
{
    return out << c.name;
}

class TargetHeartRate : public ::testing::TestWithParam<TargetCase> {};

// The target is 220 less the difference of the two years: 1970 and a test in 2024 give 220 - 54 =
// 166.
TEST_P(TargetHeartRate, Is220LessTheYearsSinceTheYearOfBirth)
{
    EXPECT_EQ(efor::targetHeartRate(GetParam().birth, GetParam().test), GetParam().target);
}

// A two-digit year counts as 1970 inside the full date "1.1.70", while two digits alone give none.
// A test in the year of birth has a difference of 0 and so gives 220 itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, TargetHeartRate,
    ::testing::Values(
        TargetCase{"YearOfBirth54YearsBefore", u"1970"_s, QDate(2024, 6, 15), 166},
        // Only the years count: born late in the year, tested early in the next.
        TargetCase{"FullDateCountsByItsYearOnly", u"31.12.1970"_s, QDate(2024, 1, 2), 166},
        TargetCase{"SameYearAllYearRound", u"15.03.1970"_s, QDate(2024, 12, 31), 166},
        TargetCase{"AShortDate", u"1.1.70"_s, QDate(2024, 6, 15), 166},
        TargetCase{"TestInTheYearOfBirth", u"2010"_s, QDate(2010, 5, 1), 220},
        TargetCase{"EmptyBirthGivesNone", QString(), QDate(2024, 6, 15), std::nullopt},
        TargetCase{"TwoDigitYearGivesNone", u"99"_s, QDate(2024, 6, 15), std::nullopt},
        TargetCase{"TextGivesNone", u"unknown"_s, QDate(2024, 6, 15), std::nullopt}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

// Both rates are texts, as the window's boxes hold them, so a case can also carry one that is no
// number.
struct RatioCase {
    const char* name;
    QString target;
    QString reached;
    std::optional<QString> ratio;
};

std::ostream& operator<<(std::ostream& out, const RatioCase& c)
{
    return out << c.name;
}

class HeartRateRatio : public ::testing::TestWithParam<RatioCase> {};

// 166 / 140 is 1.1857..., and its first five characters, the separator among them, are 1,185;
// rounding would give 1,186.
TEST_P(HeartRateRatio, IsTheTargetOverTheRateReachedCutToFiveCharacters)
{
    // Turkish regional settings, as the tests' clinic has them.
    EXPECT_EQ(efor::heartRateRatio(GetParam().target, GetParam().reached), GetParam().ratio);
}

// A decimal rate is read with the comma: 150 / 120.5 is 1.2448..., cut to 1,244. A whole ratio
// comes without separator or zeros.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeartRateRatio,
    ::testing::Values(RatioCase{"CutNotRounded", u"166"_s, u"140"_s, u"1,185"_s},
                      RatioCase{"WholeRatio", u"160"_s, u"80"_s, u"2"_s},
                      RatioCase{"BelowOne", u"166"_s, u"180"_s, u"0,922"_s},
                      RatioCase{"DecimalRateReached", u"150"_s, u"120,5"_s, u"1,244"_s},
                      RatioCase{"RateReachedZeroGivesNone", u"166"_s, u"0"_s, std::nullopt},
                      RatioCase{"RateReachedNoNumberGivesNone", u"166"_s, u"fast"_s, std::nullopt},
                      RatioCase{"RateReachedEmptyGivesNone", u"166"_s, QString(), std::nullopt},
                      RatioCase{"TargetNotYetComputedGivesNone", u"HKH"_s, u"140"_s, std::nullopt}),
    [](const ::testing::TestParamInfo<RatioCase>& info) { return std::string(info.param.name); });

TEST(HeartRateRatioInEnglishSettings, UsesThePointAsDecimalSeparator)
{
    // This setting stays until it is changed, so the test puts the Turkish one back at its end.
    // EXPECT_EQ runs on after a mismatch; ASSERT_EQ would return first and leave later tests with
    // the point.
    basic::setRegionalSettings(basic::RegionalSettings::englishUS());
    EXPECT_EQ(efor::heartRateRatio(u"166"_s, u"140"_s), u"1.185"_s);
    basic::setRegionalSettings(basic::RegionalSettings::turkish());
}

// --- In the window --------------------------------------------------------------------------

const QString heartRatePerson = u"Selin Aydın"_s;
using testclock::today;

class WindowHeartRates : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The 166 expected of a new test needs this day to lie in 2024, as 220 - (2024 - 1970).
        examtest::setToday(today);
        examtest::loadMain(heartRatePerson, u"1970"_s);
    }
};

TEST_F(WindowHeartRates, ANewTestShowsTheTargetAndLeavingTheRateShowsTheRatio)
{
    frmefor& window = efortest::openEfor(heartRatePerson);
    EXPECT_EQ(window.txtHedefKH->text(), u"166"_s);
    EXPECT_TRUE(window.txtHedUlKH->text().isEmpty());
    examtest::typeInto(window.txtUlaşılanKH, u"140"_s);
    // The ratio is checked only after the box is left, since leaving it is what brings the figure
    // up to date.
    windowtest::leave(window.txtUlaşılanKH);
    EXPECT_EQ(window.txtHedUlKH->text(), u"1,185"_s);
    // A rate reached of 0 keeps the ratio shown.
    examtest::typeInto(window.txtUlaşılanKH, u"0"_s);
    windowtest::leave(window.txtUlaşılanKH);
    EXPECT_EQ(window.txtHedUlKH->text(), u"1,185"_s);
}

TEST_F(WindowHeartRates, AnEarlierTestShowsTheTargetAndRatioOfItsOwnDate)
{
    const qint64 earlier =
        efortest::addTest(heartRatePerson, QDate(2010, 4, 1), {{"Heart rate", dao::Value(u"150"_s)}});
    frmefor& window = efortest::openEfor(heartRatePerson);
    // The window opens on a new test with today's target, which makes the change to 180 below the
    // work of selectVisit.
    ASSERT_EQ(window.txtHedefKH->text(), u"166"_s);
    ASSERT_TRUE(window.selectVisit(earlier));
    // Born 40 years before the test: 180, and 180 over 150.
    EXPECT_EQ(window.txtHedefKH->text(), u"180"_s);
    EXPECT_EQ(window.txtHedUlKH->text(), u"1,2"_s);
    // Going back to a new test has to undo both figures: the target returns to today's, and the
    // ratio of the earlier test goes.
    window.newCommand();
    EXPECT_EQ(window.txtHedefKH->text(), u"166"_s);
    EXPECT_TRUE(window.txtHedUlKH->text().isEmpty());
}

TEST_F(WindowHeartRates, AnUnreadableBirthLeavesTheTargetAsItWas)
{
    // This second load replaces the birth year that SetUp put on the card.
    examtest::loadMain(heartRatePerson, QString());
    frmefor& window = efortest::openEfor(heartRatePerson);
    // With no target to write, the box keeps the text HKH. That is no number, so the rate of 140
    // typed next gives no ratio either.
    EXPECT_EQ(window.txtHedefKH->text(), u"HKH"_s);
    examtest::typeInto(window.txtUlaşılanKH, u"140"_s);
    windowtest::leave(window.txtUlaşılanKH);
    EXPECT_TRUE(window.txtHedUlKH->text().isEmpty());
}

} // namespace
