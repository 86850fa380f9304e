/*
 * Checks how 32-bit colour values and Qt colours turn into each other. Values from 0 to 16777215
 * hold red, green and blue and convert both ways; certain negative values stand for system colours
 * and are looked up in a palette; other values must give an invalid colour. The palette is filled
 * by the test itself, so the results do not depend on the desktop's theme.
 */
#include "platform/controls/ColorValue.h"

#include <gtest/gtest.h>

using namespace controls;

TEST(ColorValue, RgbValuesHoldRedInTheLowByte)
{
    const struct {
        int red, green, blue;
        std::int32_t value;
    } cases[] = {
        {0, 0, 0, 0},          {255, 0, 0, 255},          {0, 255, 0, 65280},
        {0, 0, 255, 16711680}, {255, 192, 192, 12632319}, // the given-dose mark
        {0, 64, 0, 16384},     {255, 255, 255, 16777215}, {192, 192, 255, 16761024},
    };
    // Red counts 1, green 256 and blue 65536: 255, 192, 192 gives 255 + 49152 + 12582912 =
    // 12632319. Each case is taken there and back, so a swap of red and blue would show.
    for (const auto& c : cases) {
        EXPECT_EQ(colorValue(c.red, c.green, c.blue), c.value);
        EXPECT_EQ(colorValue(QColor(c.red, c.green, c.blue)), c.value);
        EXPECT_EQ(toQColor(c.value), QColor(c.red, c.green, c.blue)) << c.value;
        EXPECT_FALSE(isSystemColor(c.value));
    }
    EXPECT_EQ(colorValue(QColor(10, 20, 30, 0)), colorValue(10, 20, 30)); // alpha dropped
}

TEST(ColorValue, SystemColoursAreNegativeAndTakenFromThePalette)
{
    // Each role gets a shade of its own, so a lookup in the wrong role gives a visibly different
    // colour. Grey text is the one taken from the Disabled group.
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Button, QColor(1, 1, 1));
    palette.setColor(QPalette::Active, QPalette::Base, QColor(2, 2, 2));
    palette.setColor(QPalette::Active, QPalette::Text, QColor(3, 3, 3));
    palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(4, 4, 4));
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(5, 5, 5));
    palette.setColor(QPalette::Active, QPalette::HighlightedText, QColor(6, 6, 6));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(7, 7, 7));
    palette.setColor(QPalette::Active, QPalette::ToolTipBase, QColor(8, 8, 8));
    const struct {
        std::int32_t value;
        std::int32_t asInteger;
        QColor color;
    } cases[] = {
        {SystemColor::ButtonFace, -2147483633, QColor(1, 1, 1)},
        {SystemColor::WindowBackground, -2147483643, QColor(2, 2, 2)},
        {SystemColor::WindowText, -2147483640, QColor(3, 3, 3)},
        {SystemColor::ButtonText, -2147483630, QColor(4, 4, 4)},
        {SystemColor::Highlight, -2147483635, QColor(5, 5, 5)},
        {SystemColor::HighlightText, -2147483634, QColor(6, 6, 6)},
        {SystemColor::GrayText, -2147483631, QColor(7, 7, 7)},
        {SystemColor::InfoBackground, -2147483624, QColor(8, 8, 8)},
    };
    for (const auto& c : cases) {
        // A system colour is the top bit plus a small index: ButtonFace is -2147483648 + 15 =
        // -2147483633.
        EXPECT_EQ(c.value, c.asInteger);
        EXPECT_TRUE(isSystemColor(c.value));
        EXPECT_EQ(toQColor(c.value, palette), c.color) << c.value;
    }
}

TEST(ColorValue, ValuesThatAreNeitherGiveNoColour)
{
    EXPECT_FALSE(toQColor(static_cast<std::int32_t>(0x80000019)).isValid()); // past the last system colour
    // One above 0xFFFFFF, the largest plain value, yet not negative, so it belongs to neither
    // kind.
    EXPECT_FALSE(toQColor(0x01000000).isValid());
    // Negative alone is not enough: the rest of the value must also be a known index.
    EXPECT_FALSE(toQColor(-1).isValid());
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    // 255 is plain red, not a system colour. The two outputs start uninitialised and are not read
    // after a false result.
    EXPECT_FALSE(systemColorRole(255, &group, &role));
}
