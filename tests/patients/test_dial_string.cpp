// What the dialer may hand to the modem: dial characters only, and the marks people write
// numbers with, which are left out of what is sent.

#include "patients/DialString.h"

#include <gtest/gtest.h>

namespace {

// Feeds isDialable() one text per case and compares its verdict, without a window or a modem. Dial
// characters and writing marks pass, as does an empty text, while one foreign character refuses
// the whole text.
struct DialStringCase {
    const char* name;
    const char* number;
    bool dialable;
};

void PrintTo(const DialStringCase& c, std::ostream* os)
{
    *os << c.name;
}

class DialStrings : public ::testing::TestWithParam<DialStringCase> {};

TEST_P(DialStrings, OnlyDialCharactersPass)
{
    // Decoded as UTF-8 because the Turkish letter and the full-width digits take several bytes
    // each; read as Latin-1 they would become other characters.
    EXPECT_EQ(isDialable(QString::fromUtf8(GetParam().number)), GetParam().dialable);
}

// The full-width digits count as digits in Unicode, so a check built on QChar::isDigit() alone
// would wrongly let them through. Capital P is a dial mark, but the lower-case p of "p123" is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialStrings,
    ::testing::Values(DialStringCase{"Digits", "02125551234", true},
                      DialStringCase{"BlanksBetween", "0212 555 12 34", true},
                      DialStringCase{"EveryDialMark", "*#,+PTW!@", true}, DialStringCase{"Empty", "", true},
                      DialStringCase{"SemicolonEndsTheDial", "123;H", false},
                      DialStringCase{"CarriageReturnStartsACommand", "123\rATZ", false},
                      DialStringCase{"LineFeed", "123\n", false}, DialStringCase{"Letters", "ATZ", false},
                      DialStringCase{"LowerCaseMarks", "p123", false},
                      DialStringCase{"Dash", "0212-555", true},
                      DialStringCase{"Brackets", "(0212) 555", true},
                      DialStringCase{"DotsAndSlash", "0212.555/12", true},
                      DialStringCase{"Tab", "0212\t555", false},
                      DialStringCase{"SemicolonAmongMarks", "(0212) 555;", false},
                      DialStringCase{"TurkishLetter", "0212 ş", false},
                      DialStringCase{"FullWidthDigit", "０２１２", false}),
    [](const ::testing::TestParamInfo<DialStringCase>& info) { return std::string(info.param.name); });

} // namespace
