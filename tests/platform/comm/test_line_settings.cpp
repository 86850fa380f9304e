// Line settings written as "baud,parity,data bits,stop bits".

#include "platform/comm/LineSettings.h"

#include <gtest/gtest.h>

using comm::LineSettings;

namespace {

// One settings text and what parsing it must give. The defaults let a refused text state only
// valid = false, because the other fields are not compared for it.
struct SettingsCase {
    const char* name;
    const char* text;
    bool valid;
    int baud = 0;
    LineSettings::Parity parity = LineSettings::Parity::None;
    int dataBits = 0;
    LineSettings::StopBits stopBits = LineSettings::StopBits::One;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const SettingsCase& c, std::ostream* os)
{
    *os << c.name;
}

class LineSettingsText : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(LineSettingsText, ReadsAsWritten)
{
    const SettingsCase& c = GetParam();
    const std::optional<LineSettings> settings = LineSettings::parse(QString::fromLatin1(c.text));
    // Asserted, not expected, because the checks below dereference the optional: a valid text that
    // failed to parse must end the test here.
    ASSERT_EQ(settings.has_value(), c.valid);
    if (!c.valid)
        return;
    EXPECT_EQ(settings->baudRate, c.baud);
    EXPECT_EQ(settings->parity, c.parity);
    EXPECT_EQ(settings->dataBits, c.dataBits);
    EXPECT_EQ(settings->stopBits, c.stopBits);
}

using P = LineSettings::Parity;
using S = LineSettings::StopBits;

// A lower-case e is read as Even just as capitals are read, blanks around each part are dropped,
// and 1.5 is a stop-bit count of its own. Zero baud is refused although it is a number, and so are
// 9 data bits and 3 stop bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineSettingsText,
    ::testing::Values(SettingsCase{"Dialler", "300,N,8,1", true, 300, P::None, 8, S::One},
                      SettingsCase{"EvenSevenTwo", "9600,e,7,2", true, 9600, P::Even, 7, S::Two},
                      SettingsCase{"OddOneAndAHalf", "1200,O,5,1.5", true, 1200, P::Odd, 5, S::OneAndHalf},
                      SettingsCase{"Mark", "2400,M,6,1", true, 2400, P::Mark, 6, S::One},
                      SettingsCase{"Space", "2400,S,8,1", true, 2400, P::Space, 8, S::One},
                      SettingsCase{"BlanksAround", " 300 , N , 8 , 1 ", true, 300, P::None, 8, S::One},
                      SettingsCase{"ThreeParts", "300,N,8", false},
                      SettingsCase{"NoBaud", "fast,N,8,1", false}, SettingsCase{"ZeroBaud", "0,N,8,1", false},
                      SettingsCase{"UnknownParity", "300,X,8,1", false},
                      SettingsCase{"NineDataBits", "300,N,9,1", false},
                      SettingsCase{"ThreeStopBits", "300,N,8,3", false}, SettingsCase{"Empty", "", false}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

} // namespace
