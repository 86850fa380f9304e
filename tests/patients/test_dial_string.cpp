// What the dialer may hand to the modem: dial characters only, and the marks people write
// numbers with, which are left out of what is sent.

#include "patients/DialString.h"

#include <gtest/gtest.h>

namespace {

struct DialCase {
    const char* name;
    const char* number;
    bool dialable;
};

void PrintTo(const DialCase& c, std::ostream* os)
{
    *os << c.name;
}

class DialStrings : public ::testing::TestWithParam<DialCase> {};

TEST_P(DialStrings, OnlyDialCharactersPass)
{
    EXPECT_EQ(isDialable(QString::fromUtf8(GetParam().number)), GetParam().dialable);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialStrings,
    ::testing::Values(DialCase{"Digits", "02125551234", true},
                      DialCase{"BlanksBetween", "0212 555 12 34", true},
                      DialCase{"EveryDialMark", "*#,+PTW!@", true}, DialCase{"Empty", "", true},
                      DialCase{"SemicolonEndsTheDial", "123;H", false},
                      DialCase{"CarriageReturnStartsACommand", "123\rATZ", false},
                      DialCase{"LineFeed", "123\n", false}, DialCase{"Letters", "ATZ", false},
                      DialCase{"LowerCaseMarks", "p123", false}, DialCase{"Dash", "0212-555", true},
                      DialCase{"Brackets", "(0212) 555", true}, DialCase{"DotsAndSlash", "0212.555/12", true},
                      DialCase{"Tab", "0212\t555", false}, DialCase{"SemicolonAmongMarks", "(0212) 555;", false},
                      DialCase{"TurkishLetter", "0212 ş", false},
                      DialCase{"FullWidthDigit", "０２１２", false}),
    [](const ::testing::TestParamInfo<DialCase>& info) { return std::string(info.param.name); });

} // namespace
