// Port numbers onto the system's serial ports: the n-th port in device-path order.

#include "platform/comm/PortNumbers.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace comm;

namespace {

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

INSTANTIATE_TEST_SUITE_P(
    Cases, PortOrder,
    ::testing::Values(
        OrderCase{"TenAfterTwo",
                  {"/dev/ttyS10", "/dev/ttyS2", "/dev/ttyS1"},
                  {"/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS10"}},
        OrderCase{"KindsByName",
                  {"/dev/ttyUSB0", "/dev/ttyS0", "/dev/ttyACM1", "/dev/ttyACM0"},
                  {"/dev/ttyACM0", "/dev/ttyACM1", "/dev/ttyS0", "/dev/ttyUSB0"}},
        OrderCase{"LeadingZeros", {"/dev/ttyS010", "/dev/ttyS9"}, {"/dev/ttyS9", "/dev/ttyS010"}},
        OrderCase{"ShorterPathFirst", {"/dev/ttyS1a", "/dev/ttyS1"}, {"/dev/ttyS1", "/dev/ttyS1a"}},
        OrderCase{"None", {}, {}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST(PortNumbers, PortOneIsTheFirstAndNumbersOutsideNameNoPort)
{
    comm::testing::setPortLocations({"/dev/pts/7", "/dev/pts/3"});
    EXPECT_EQ(portLocation(1), "/dev/pts/7");
    EXPECT_EQ(portLocation(2), "/dev/pts/3");
    EXPECT_TRUE(portLocation(0).isEmpty());
    EXPECT_TRUE(portLocation(3).isEmpty());
    EXPECT_TRUE(portLocation(-1).isEmpty());
}

TEST(PortNumbers, TheSystemsPortsComeInPortOrder)
{
    comm::testing::resetPortLocations();
    const QStringList system = portLocations();
    EXPECT_EQ(system, inPortOrder(system));
    EXPECT_EQ(portLocations(), system) << "the same at every call";
}

} // namespace
