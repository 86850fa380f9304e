// Port numbers onto the system's serial ports: the n-th port in device-path order.

#include "platform/comm/PortNumbers.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace comm;

namespace {

// Device paths in the order they were found, and the same paths in the order their port numbers
// must follow.
struct OrderCase {
    const char* name;
    QStringList found;
    QStringList ordered;
};

void PrintTo(const OrderCase& c, std::ostream* os)
{
    *os << c.name;
}

class PortOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(PortOrder, NumbersInAPathCompareByValue)
{
    EXPECT_EQ(inPortOrder(GetParam().found), GetParam().ordered);
}

// A run of digits counts as one number: ttyS10 follows ttyS2 because 10 is more than 2, although
// the character 1 sorts before 2, and 010 counts as ten and follows 9. A path that is the
// beginning of another comes before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PortOrder,
    ::testing::Values(
        OrderCase{"TenAfterTwo",
                  {u"/dev/ttyS10"_s, u"/dev/ttyS2"_s, u"/dev/ttyS1"_s},
                  {u"/dev/ttyS1"_s, u"/dev/ttyS2"_s, u"/dev/ttyS10"_s}},
        OrderCase{"KindsByName",
                  {u"/dev/ttyUSB0"_s, u"/dev/ttyS0"_s, u"/dev/ttyACM1"_s, u"/dev/ttyACM0"_s},
                  {u"/dev/ttyACM0"_s, u"/dev/ttyACM1"_s, u"/dev/ttyS0"_s, u"/dev/ttyUSB0"_s}},
        OrderCase{"LeadingZeros", {u"/dev/ttyS010"_s, u"/dev/ttyS9"_s}, {u"/dev/ttyS9"_s, u"/dev/ttyS010"_s}},
        OrderCase{"ShorterPathFirst", {u"/dev/ttyS1a"_s, u"/dev/ttyS1"_s}, {u"/dev/ttyS1"_s, u"/dev/ttyS1a"_s}},
        OrderCase{"None", {}, {}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST(PortNumbers, PortOneIsTheFirstAndNumbersOutsideNameNoPort)
{
    // The paths are given with 7 before 3, so the checks also show that locations set for a test
    // are numbered as given, not sorted.
    comm::testing::setPortLocations({u"/dev/pts/7"_s, u"/dev/pts/3"_s});
    EXPECT_EQ(portLocation(1), u"/dev/pts/7"_s);
    EXPECT_EQ(portLocation(2), u"/dev/pts/3"_s);
    // With two ports the valid numbers are 1 and 2; 0, 3 and -1 must give an empty path, not reach
    // outside the list.
    EXPECT_TRUE(portLocation(0).isEmpty());
    EXPECT_TRUE(portLocation(3).isEmpty());
    EXPECT_TRUE(portLocation(-1).isEmpty());
}

TEST(PortNumbers, TheSystemsPortsComeInPortOrder)
{
    // Leaves any locations set for a test and goes back to the system's own. The checks also hold
    // on a machine without ports, since an empty list is in order.
    comm::testing::resetPortLocations();
    const QStringList system = portLocations();
    EXPECT_EQ(system, inPortOrder(system));
    EXPECT_EQ(portLocations(), system) << "the same at every call";
}

} // namespace
