/*
 * Checks Val, which reads the number at the start of a text and ignores what follows, giving 0
 * where no number starts. Each test runs once per region, since the result must not depend on it.
 */
#include "RegionalScope.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

namespace {

struct ValCase {
    const char16_t* text;
    double value;
};

// The leading number reads "." as the only decimal point, whatever the regional settings.
const ValCase kValCases[] = {
    {u"12", 12},    {u"12,5", 12},       {u"6.5", 6.5},      {u"120/80", 120},     {u"", 0},
    {u"abc", 0},    {u"-", 0},           {u" \t\n42", 42},   {u"1 2 3", 123},      {u"- 4", -4},
    {u"+7", 7},     {u".5", 0.5},        {u"5.", 5},         {u"1.2.3", 1.2},      {u"12.500.000", 12.5},
    {u"1e3", 1000}, {u"2.5E-2x", 0.025}, {u"1d2", 100},      {u"3e", 3},           {u"4e+", 4},
    {u"9:30", 9},   {u"10000,5", 10000}, {u"1250,00", 1250}, {u"172.4 cm", 172.4}, {u"x12", 0},
    {u"1e-400", 0},
};

class ValTest : public testing::TestWithParam<Region> {};

// Reading stops at the first character that cannot continue the number, so "12.500.000" ends at
// its second point and gives 12.5. Blanks inside are skipped ("1 2 3" is 123), and an exponent
// without digits is dropped ("3e" is 3).
TEST_P(ValTest, ReadsTheLeadingNumberWithAPointAsDecimalSeparator)
{
    RegionalScope scope(GetParam());
    for (const ValCase& c : kValCases)
        EXPECT_DOUBLE_EQ(basic::Val(QString::fromUtf16(c.text)), c.value)
            << QString::fromUtf16(c.text).toStdString();
}

// Only the large side is an error: "1e-400" in the table above quietly gives 0.
TEST_P(ValTest, ANumberBeyondTheDoubleRangeOverflows)
{
    RegionalScope scope(GetParam());
    try {
        basic::Val(QStringLiteral("1e400"));
        FAIL() << "no overflow";
    } catch (const basic::RuntimeError& error) {
        EXPECT_EQ(error.number(), basic::Overflow);
    }
}

INSTANTIATE_TEST_SUITE_P(Regions, ValTest, testing::Values(Region::Turkish, Region::English),
                         [](const auto& info) { return nameOf(info.param); });

} // namespace
