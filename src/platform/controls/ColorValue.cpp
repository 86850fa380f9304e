#include "platform/controls/ColorValue.h"

#include <QGuiApplication>
#include <array>

namespace controls {

namespace {

constexpr std::uint32_t SystemFlag = 0x80000000u;

struct PaletteSlot {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Index of the system colour -> the palette colour that plays its part on this desktop.
constexpr std::array<PaletteSlot, 25> SystemColorSlots = {{
    {QPalette::Active, QPalette::Mid},             // scroll bars
    {QPalette::Active, QPalette::Dark},            // desktop
    {QPalette::Active, QPalette::Highlight},       // active title bar
    {QPalette::Inactive, QPalette::Mid},           // inactive title bar
    {QPalette::Active, QPalette::Window},          // menu bar
    {QPalette::Active, QPalette::Base},            // window background
    {QPalette::Active, QPalette::Shadow},          // window frame
    {QPalette::Active, QPalette::WindowText},      // menu text
    {QPalette::Active, QPalette::Text},            // window text
    {QPalette::Active, QPalette::HighlightedText}, // title bar text
    {QPalette::Active, QPalette::Button},          // active border
    {QPalette::Inactive, QPalette::Button},        // inactive border
    {QPalette::Active, QPalette::Dark},            // application workspace
    {QPalette::Active, QPalette::Highlight},       // highlight
    {QPalette::Active, QPalette::HighlightedText}, // highlight text
    {QPalette::Active, QPalette::Button},          // button face
    {QPalette::Active, QPalette::Dark},            // button shadow
    {QPalette::Disabled, QPalette::Text},          // grey (disabled) text
    {QPalette::Active, QPalette::ButtonText},      // button text
    {QPalette::Disabled, QPalette::WindowText},    // inactive caption text
    {QPalette::Active, QPalette::Light},           // 3D highlight
    {QPalette::Active, QPalette::Shadow},          // 3D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 3D light
    {QPalette::Active, QPalette::ToolTipText},     // tooltip text
    {QPalette::Active, QPalette::ToolTipBase},     // tooltip background
}};

} // namespace

std::int32_t colorValue(int red, int green, int blue)
{
    return static_cast<std::int32_t>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

std::int32_t colorValue(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return colorValue(rgb.red(), rgb.green(), rgb.blue());
}

bool isSystemColor(std::int32_t value)
{
    return (static_cast<std::uint32_t>(value) & 0xFF000000u) == SystemFlag;
}

bool systemColorRole(std::int32_t value, QPalette::ColorGroup* group, QPalette::ColorRole* role)
{
    if (!isSystemColor(value))
        return false;
    const std::uint32_t index = static_cast<std::uint32_t>(value) & 0x00FFFFFFu;
    if (index >= SystemColorSlots.size())
        return false;
    *group = SystemColorSlots[index].group;
    *role = SystemColorSlots[index].role;
    return true;
}

QColor toQColor(std::int32_t value)
{
    return toQColor(value, QGuiApplication::palette());
}

QColor toQColor(std::int32_t value, const QPalette& palette)
{
    const std::uint32_t bits = static_cast<std::uint32_t>(value);
    if ((bits & 0xFF000000u) == 0)
        return QColor(bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF);
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    if (!systemColorRole(value, &group, &role))
        return QColor();
    return palette.color(group, role);
}

} // namespace controls
