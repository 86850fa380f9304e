// The one reader of numbers typed by users: the regional form with its grouping, either
// decimal separator alone under either regional setting, and nothing read from a text that
// fits no form or is out of a double's range.

#include "core/TypedNumber.h"
#include "platform/runtime/RegionalSettings.h"

#include <QString>
#include <gtest/gtest.h>
#include <optional>

namespace {

struct TypedNumberCase {
    const char* name;
    bool turkish;
    const char* text;
    std::optional<double> whole;   // readTypedNumber
    std::optional<double> leading; // readLeadingTypedNumber
};

// clang-format off
const TypedNumberCase numberCases[] = {
    {"CommaUnderTurkishSettings", true, "38,5", 38.5, 38.5},
    {"PointUnderTurkishSettings", true, "36.6", 36.6, 36.6},
    {"CommaUnderEnglishSettings", false, "38,5", 38.5, 38.5},
    {"PointUnderEnglishSettings", false, "36.6", 36.6, 36.6},
    {"TurkishThousands", true, "1.250", 1250, 1250},
    {"EnglishThousands", false, "1,250", 1250, 1250},
    {"GroupedTurkishThousands", true, "1.250.000", 1250000, 1250000},
    {"GroupedEnglishThousands", false, "1,250,000", 1250000, 1250000},
    // The regional form with its grouping and decimals.
    {"GroupedWithDecimals", true, "1.250,75", 1250.75, 1250.75},
    {"EnglishGroupedWithDecimals", false, "1,250.75", 1250.75, 1250.75},
    {"TurkishGroupedTwiceWithDecimals", true, "-1.234.567,5", -1234567.5, -1234567.5},
    {"TurkishThousandsWithDecimals", true, "1.234,5", 1234.5, 1234.5},
    // The other separator alone is a decimal point; so is the regional grouping mark where it
    // groups nothing: a lone leading "0" is no thousands group.
    {"LeadingZeroUnderTurkishSettings", true, "0.500", 0.5, 0.5},
    {"LeadingZeroThousandthsUnderTurkishSettings", true, "0.005", 0.005, 0.005},
    {"LeadingZeroUnderEnglishSettings", false, "0,005", 0.005, 0.005},
    {"LeadingZerosUnderEnglishSettings", false, "00,500", 0.5, 0.5},
    {"FourDigitsBeforeAPoint", true, "1234.567", 1234.567, 1234.567},
    {"DecimalsWithoutAWhole", true, ",01", 0.01, 0.01},
    {"PointWithoutAWhole", true, ".500", 0.5, 0.5},
    // Texts that fit no form.
    {"TwoSeparatorsOnce", true, "12,5.3", std::nullopt, std::nullopt},
    {"TwoSeparatorsOnceUnderEnglishSettings", false, "12.5,3", std::nullopt, std::nullopt},
    {"ForeignOrderUnderTurkishSettings", true, "1,250.75", std::nullopt, std::nullopt},
    {"ForeignOrderUnderEnglishSettings", false, "1.250,75", std::nullopt, std::nullopt},
    {"GroupAfterTheDecimals", true, "1,250.000", std::nullopt, std::nullopt},
    {"ShortGroupBeforeDecimals", false, "12,5.3", std::nullopt, std::nullopt},
    {"ZeroGroupBeforeDecimals", true, "0.500,25", std::nullopt, std::nullopt},
    {"DecimalsWithoutDigits", true, "1.250,", std::nullopt, 1250},
    {"CommasEverywhereUnderTurkishSettings", true, "1,2,3,4", std::nullopt, std::nullopt},
    {"CommasEverywhereUnderEnglishSettings", false, "1,2,3,4", std::nullopt, std::nullopt},
    {"LongLaterGroup", true, "1.2345.678", std::nullopt, std::nullopt},
    {"LongLaterGroupUnderEnglishSettings", false, "1,2345,678", std::nullopt, std::nullopt},
    {"ZeroFirstGroupTwice", true, "0.500.000", std::nullopt, std::nullopt},
    // Grouping only in the regional form: the regional mark, groups of three.
    {"CommaGroupsUnderTurkishSettings", true, "1,250,50", std::nullopt, std::nullopt},
    {"ShortLastGroup", false, "1,250,50", std::nullopt, std::nullopt},
    {"LongFirstGroup", true, "1250.000.000", std::nullopt, std::nullopt},
    {"PointGroupsUnderEnglishSettings", false, "1.250.000", std::nullopt, std::nullopt},
    {"SignAndBlanks", false, " -5 ", -5, -5},
    {"WholeNumber", true, "12", 12, 12},
    {"SignedWholeNumber", false, "+007", 7, 7},
    {"NegativeZero", false, "-0", -0.0, -0.0},
    {"FifteenDigits", false, "123456789012345", 123456789012345.0, 123456789012345.0},
    {"SixteenDigits", false, "1234567890123456", 1234567890123456.0, 1234567890123456.0},
    {"SeparatorWithoutDecimals", true, "5,", std::nullopt, 5},
    {"Exponent", false, "1e309", std::nullopt, 1},
    {"BeyondADouble", false, "1" "000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
        std::nullopt, std::nullopt},
    {"Unit", true, "38,5 C", std::nullopt, 38.5},
    {"Pressure", true, "120/80", std::nullopt, 120},
    {"CommaAfterTheNumber", true, "12, 14", std::nullopt, 12},
    {"DigitsAlone", true, "140", 140, 140},
    {"LeadingZeros", false, "007", 7, 7},
    {"FifteenDigitsUnderTurkishSettings", true, "123456789012345", 123456789012345.0, 123456789012345.0},
    {"SixteenDigitsRoundedAsADouble", true, "9007199254740993", 9007199254740992.0, 9007199254740992.0},
    {"DigitsThenABlank", true, "140 ", 140, 140},
    {"Word", true, "abc", std::nullopt, std::nullopt},
    {"Empty", true, "", std::nullopt, std::nullopt},
    {"SignAlone", true, "-", std::nullopt, std::nullopt},
    {"LessThan", true, "<200", std::nullopt, std::nullopt},
};
// clang-format on

class TypedNumbers : public ::testing::TestWithParam<TypedNumberCase> {};

TEST_P(TypedNumbers, ReadAsTheUserMeantThem)
{
    const TypedNumberCase& c = GetParam();
    basic::setRegionalSettings(c.turkish ? basic::RegionalSettings::turkish()
                                         : basic::RegionalSettings::englishUS());
    EXPECT_EQ(readTypedNumber(QString::fromUtf8(c.text)), c.whole);
    EXPECT_EQ(readTypedNumber(QByteArrayView(c.text)), c.whole) << "as stored";
    EXPECT_EQ(readLeadingTypedNumber(QString::fromUtf8(c.text)), c.leading);
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedNumbers, ::testing::ValuesIn(numberCases),
                         [](const ::testing::TestParamInfo<TypedNumberCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace

namespace {

// Settings that group thousands with neither mark (a narrow blank, as French ones do): either
// mark standing once is the decimal point, never a grouping, and two marks are no number.
TEST(TypedNumbersWithOtherGrouping, EitherMarkOnceIsTheDecimalPoint)
{
    basic::RegionalSettings blankGrouping = basic::RegionalSettings::turkish();
    blankGrouping.thousandsSeparator = QChar(0x202F);
    basic::setRegionalSettings(blankGrouping);
    EXPECT_EQ(readTypedNumber(QStringLiteral("12,5")), 12.5);
    EXPECT_EQ(readTypedNumber(QStringLiteral("12.5")), 12.5);
    EXPECT_EQ(readTypedNumber(QStringLiteral("1.250")), 1.25);
    EXPECT_EQ(readTypedNumber(QStringLiteral("1.250,75")), std::nullopt);
    EXPECT_EQ(readTypedNumber(QStringLiteral("1,2,3")), std::nullopt);
    basic::resetRegionalSettings();
}

} // namespace
