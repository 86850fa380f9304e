/*
 * Tests the readout under the pointer: readChart turns a position in millimetres into a value
 * text, an age text and the two arms of a cross-hair. The fixture first selects Turkish texts and
 * number format, since both show up in the strings. A position off the chart can blank one text or
 * both and shrink arms to zero length, and the two effects follow different limits.
 */
#include "growth/ChartReadout.h"

#include "platform/runtime/RegionalSettings.h"
#include "platform/settings/Registry.h"

#include <gtest/gtest.h>

using namespace growth;

namespace {

class ChartReadoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Written before each test because EnglishTexts stores "eng" under the same key.
        registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), QStringLiteral("Language"),
                              QStringLiteral("tr"));
        basic::setRegionalSettings(basic::RegionalSettings::turkish());
    }
};

constexpr double width = 150;
constexpr double height = 85;

} // namespace

TEST_F(ChartReadoutTest, ValuesAndAgesUnderThePointer)
{
    struct Case {
        ChartKind kind;
        double x;
        double y;
        const char* value;
        const char* age;
    };
    // Values are cut down to the step shown, not rounded to the nearest: at y = 30.2 the height is
    // 200 - 2 * 30.2 = 139.6 and reads 139. Part months become days: 2.5 mm past the axis, at 5 mm
    // a month, is half a month or 15 days.
    const Case cases[] = {
        {ChartKind::Weight24, 10, 80, "2000 gr ", "0 Ay 0 Gün"},          // bottom left corner of the grid
        {ChartKind::Weight24, 130, 0, "18000 gr ", "24 Ay 0 Gün"},        // top right corner
        {ChartKind::Weight24, 12.5, 54, "7200 gr ", "0 Ay 15 Gün"},
        {ChartKind::Weight24, 40.2, 54.3, "7100 gr ", "6 Ay 1 Gün"},      // between two grid lines
        {ChartKind::Length24, 20, 40.3, "59,5 cm ", "2 Ay 0 Gün"},
        {ChartKind::Head24, 25, 80.5, "35,9 cm ", "3 Ay 0 Gün"},
        {ChartKind::Weight18, 40, 72.65, "12,3 kg ", "6 Yaş 0 Ay"},
        {ChartKind::Height18, 100, 30.2, "139 cm ", "18 Yaş 0 Ay"},
        {ChartKind::Weight18, 9, 82, "3 kg ", "0"},                       // left of the value axis
        {ChartKind::Weight18, 30, 84, "1 kg ", "4 Yaş 0 Ay"},
        {ChartKind::Weight24, 160, 40, "10000 gr ", ""},                  // right of the surface
        {ChartKind::Weight24, 50, -11, "", "8 Ay 0 Gün"},                 // far above the surface
        {ChartKind::Weight24, 50, 86, "", ""},                            // below the surface
    };
    for (const Case& c : cases) {
        const ChartReading reading = readChart(c.kind, c.x, c.y, width, height);
        EXPECT_EQ(reading.valueText, QString::fromUtf8(c.value)) << c.x << ", " << c.y;
        EXPECT_EQ(reading.ageText, QString::fromUtf8(c.age)) << c.x << ", " << c.y;
    }
    // Below the age axis of the weight chart to 18 years, still on its surface of 90 mm: the
    // values fall under the grid's 0 kg.
    EXPECT_EQ(readChart(ChartKind::Weight18, 30, 86.01, width, 90).valueText, QStringLiteral("-1,1 kg "));
}

TEST_F(ChartReadoutTest, CrossHairShrinksOutsideTheGrid)
{
    struct Case {
        double x;
        double y;
        QPointF horizontalTo;
        QPointF verticalTo;
    };
    // A collapsed arm ends where it begins. Left of x = 10 or below y = 80 both arms collapse;
    // past the right edge only the horizontal one does, and above the top only the vertical one.
    const Case cases[] = {
        {50, 40, {50, 40}, {50, 40}},
        {9, 40, {10, 40}, {9, 80}},
        {50, 82, {10, 82}, {50, 80}},
        {160, 40, {10, 40}, {160, 40}},
        {50, -6, {50, -6}, {50, 80}},
    };
    for (const Case& c : cases) {
        const ChartReading reading = readChart(ChartKind::Weight24, c.x, c.y, width, height);
        EXPECT_EQ(reading.horizontalFrom, QPointF(10, c.y));
        EXPECT_EQ(reading.verticalFrom, QPointF(c.x, 80));
        EXPECT_EQ(reading.horizontalTo, c.horizontalTo) << c.x << ", " << c.y;
        EXPECT_EQ(reading.verticalTo, c.verticalTo) << c.x << ", " << c.y;
    }
}

TEST_F(ChartReadoutTest, EnglishTexts)
{
    registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), QStringLiteral("Language"),
                          QStringLiteral("eng"));
    EXPECT_EQ(readChart(ChartKind::Head24, 12.5, 80.5, width, height).ageText, QStringLiteral("0 Mounth 15 Day"));
    EXPECT_EQ(readChart(ChartKind::Height18, 40, 30.2, width, height).ageText, QStringLiteral("6 Year 0 Mounth"));
}
