/*
 * Checks reading numbers from text, rounding to whole numbers and writing numbers as text, under
 * Turkish and English regional settings. The functions under test take no region argument; they
 * follow the settings in force, so a test that depends on them sets a region through a
 * RegionalScope before its first call. Most tests walk a table of inputs and expected results.
 * Errors arrive as basic::RuntimeError and are told apart by number().
 */
#include "RegionalScope.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/RuntimeError.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

struct NumberParseCase {
    Region region;
    const char16_t* text;
    // Empty when the text must be refused as a whole, which is a different expectation from a text
    // that reads as 0.
    std::optional<double> value;
};

// The same text may read differently by region: "150,00" is 150 in Turkish but 15000 in English,
// where the comma groups thousands. Groups need not be three digits long ("12,5" is 125 in
// English). A decimal separator may stand first or last, but a leading grouping mark is refused,
// as with ".5" in Turkish.
const NumberParseCase kParseCases[] = {
    {Region::Turkish, u"150,00", 150},
    {Region::Turkish, u"12,5", 12.5},
    {Region::Turkish, u"12.500.000", 12500000},
    {Region::Turkish, u"1.234,5", 1234.5},
    {Region::Turkish, u"1.5", 15}, // the point groups thousands
    {Region::Turkish, u" -3,25 ", -3.25},
    {Region::Turkish, u"+4", 4},
    {Region::Turkish, u",5", 0.5},
    {Region::Turkish, u"5,", 5},
    {Region::Turkish, u"1,5E3", 1500},
    {Region::Turkish, u"1,5e-2", 0.015},
    {Region::Turkish, u"1,2,3", std::nullopt},
    {Region::Turkish, u"", std::nullopt},
    {Region::Turkish, u"   ", std::nullopt},
    {Region::Turkish, u"abc", std::nullopt},
    {Region::Turkish, u"12a", std::nullopt},
    {Region::Turkish, u"-", std::nullopt},
    {Region::Turkish, u",", std::nullopt},
    {Region::Turkish, u".5", std::nullopt},
    {Region::Turkish, u"1e", std::nullopt},
    {Region::Turkish, u"120/80", std::nullopt},
    {Region::English, u"150,00", 15000},
    {Region::English, u"12.5", 12.5},
    {Region::English, u"1,234.5", 1234.5},
    {Region::English, u"12,5", 125},
    {Region::English, u".5", 0.5},
    {Region::English, u"1.2.3", std::nullopt},
    {Region::English, u"-7.25", -7.25},
    {Region::English, u"1E+20", 1e20},
    {Region::English, u"", std::nullopt},
    {Region::English, u"ten", std::nullopt},
};

TEST(ParseNumber, ReadsTheWholeTextInTheRegionalFormat)
{
    for (const NumberParseCase& c : kParseCases) {
        // Set anew for each row, before the parse, because the table mixes regions.
        RegionalScope scope(c.region);
        const QString text = QString::fromUtf16(c.text);
        const std::optional<double> parsed = basic::parseNumber(text);
        EXPECT_EQ(parsed.has_value(), c.value.has_value()) << nameOf(c.region) << " " << text.toStdString();
        EXPECT_EQ(basic::IsNumeric(text), c.value.has_value())
            << nameOf(c.region) << " " << text.toStdString();
        // A mismatch was reported above without ending the test, so an empty optional can get this
        // far and must not be dereferenced.
        if (parsed && c.value) {
            EXPECT_DOUBLE_EQ(*parsed, *c.value) << nameOf(c.region) << " " << text.toStdString();
        }
    }
}

TEST(ParseNumber, CDblRefusesATextThatIsNoNumber)
{
    RegionalScope scope(Region::Turkish);
    EXPECT_DOUBLE_EQ(basic::CDbl(QStringLiteral("2,5")), 2.5);
    try {
        basic::CDbl(QStringLiteral("abc"));
        // Reached only if CDbl returned; without it a conversion that accepts "abc" would pass
        // unnoticed.
        FAIL() << "no error";
    } catch (const basic::RuntimeError& error) {
        EXPECT_EQ(error.number(), basic::TypeMismatch);
    }
}

TEST(WholeNumbers, RoundAHalfToTheEvenNeighbour)
{
    // A tie goes to the even side: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2, while 2.5001 is past
    // the tie and gives 3. The range applies to the rounded value, so -32768.5 is accepted as
    // -32768. Every row fits 16 bits, so one expected value serves both CInt and CLng.
    const struct {
        double value;
        int expected;
    } cases[] = {
        {0.5, 0},       {1.5, 2},         {2.5, 2},         {3.5, 4},           {-0.5, 0},  {-1.5, -2},
        {-2.5, -2},     {2.4999, 2},      {2.5001, 3},      {8.25, 8},          {9.75, 10}, {12.67, 13},
        {32767, 32767}, {-32768, -32768}, {32767.4, 32767}, {-32768.5, -32768},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(basic::CInt(c.value), c.expected) << c.value;
        EXPECT_EQ(basic::CLng(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(basic::CLng(2147483647.4), 2147483647);
    // The tie rounds to the even -2147483648, still in range. It is written as a subtraction
    // because 2147483648 does not fit an int.
    EXPECT_EQ(basic::CLng(-2147483648.5), -2147483647 - 1);
}

TEST(WholeNumbers, OverflowAndTypeMismatchAreErrors)
{
    RegionalScope scope(Region::English);
    // 32767.5 lies between 32767 and 32768 and goes to the even 32768, one too many for CInt;
    // 2147483647.5 does the same to CLng. NaN counts as an overflow, while an unreadable or null
    // text is a type mismatch and not 0.
    const struct {
        std::function<void()> call;
        int number;
    } cases[] = {
        {[] { basic::CInt(32767.5); }, basic::Overflow},
        {[] { basic::CInt(-32769.0); }, basic::Overflow},
        {[] { basic::CInt(1e10); }, basic::Overflow},
        {[] { basic::CInt(std::nan("")); }, basic::Overflow},
        {[] { basic::CLng(2147483647.5); }, basic::Overflow},
        {[] { basic::CLng(-2147483649.0); }, basic::Overflow},
        {[] { basic::CInt(QStringLiteral("12a")); }, basic::TypeMismatch},
        {[] { basic::CLng(QString()); }, basic::TypeMismatch},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        try {
            cases[i].call();
            // Not fatal, so the remaining cases still run.
            ADD_FAILURE() << "case " << i << " raised nothing";
        } catch (const basic::RuntimeError& error) {
            EXPECT_EQ(error.number(), cases[i].number) << "case " << i;
        }
    }
}

TEST(WholeNumbers, TextsAreReadInTheRegionalFormat)
{
    RegionalScope turkish(Region::Turkish);
    EXPECT_EQ(basic::CInt(QStringLiteral("2,5")), 2);
    // Reads as 1234.5, a tie that goes to the even 1234; text is parsed first and rounded
    // afterwards.
    EXPECT_EQ(basic::CLng(QStringLiteral("1.234,5")), 1234);
    // Changes region in mid-test: the next conversions must use the new settings, not those of the
    // first call.
    basic::setRegionalSettings(basic::RegionalSettings::englishUS());
    EXPECT_EQ(basic::CInt(QStringLiteral("3.5")), 4);
    EXPECT_EQ(basic::CLng(QStringLiteral("1,234.5")), 1234);
}

struct TextCase {
    double value;
    const char* turkish;
    const char* english;
};

TEST(NumberText, CStrWritesUpTo15SignificantDigitsWithTheRegionalSeparator)
{
    // 0.1 + 0.2 is stored as slightly more than 0.3, and rounding to 15 digits hides the rest.
    // 123456789012345 has 15 digits and stays plain; 1e15 needs 16 and takes an exponent. On the
    // small side 0.0001 is plain and 0.00001 becomes 1E-05. Thousands are not grouped.
    const TextCase cases[] = {
        {537.1, "537,1", "537.1"},
        {515, "515", "515"},
        {3.9, "3,9", "3.9"},
        {0.5, "0,5", "0.5"},
        {-0.25, "-0,25", "-0.25"},
        {0, "0", "0"},
        {1234567.5, "1234567,5", "1234567.5"},
        {166.0 / 140.0, "1,18571428571429", "1.18571428571429"},
        {100.0 / 3.0, "33,3333333333333", "33.3333333333333"},
        {0.1 + 0.2, "0,3", "0.3"},
        {1e15, "1E+15", "1E+15"},
        {123456789012345, "123456789012345", "123456789012345"},
        {1.5e20, "1,5E+20", "1.5E+20"},
        {0.0001, "0,0001", "0.0001"},
        {0.00001, "1E-05", "1E-05"},
    };
    for (const TextCase& c : cases) {
        RegionalScope scope(Region::Turkish);
        EXPECT_EQ(basic::CStr(c.value).toStdString(), c.turkish);
        basic::setRegionalSettings(basic::RegionalSettings::englishUS());
        EXPECT_EQ(basic::CStr(c.value).toStdString(), c.english);
    }
}

TEST(NumberText, CStrSingleKeepsSevenSignificantDigits)
{
    RegionalScope scope(Region::Turkish);
    EXPECT_EQ(basic::CStrSingle(1.0 / 3.0), QStringLiteral("0,3333333"));
    EXPECT_EQ(basic::CStrSingle(3400), QStringLiteral("3400"));
    EXPECT_EQ(basic::CStrSingle(12.1), QStringLiteral("12,1"));
}

TEST(NumberText, StrHasASignPlaceAndAlwaysAPoint)
{
    // A number that is not negative gets a blank where the minus would stand. The zero before the
    // point is dropped (" .5", "-.5"), but 0 itself keeps its digit.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {20, " 20"}, {-3, "-3"}, {0, " 0"}, {0.5, " .5"}, {-0.5, "-.5"}, {12.75, " 12.75"}, {1e20, " 1E+20"},
    };
    // The Turkish round is the telling one: a Str that took the regional separator would write a
    // comma there.
    for (const Region region : {Region::Turkish, Region::English}) {
        RegionalScope scope(region);
        for (const auto& c : cases)
            EXPECT_EQ(basic::Str(c.value).toStdString(), c.text) << nameOf(region);
    }
}

} // namespace
