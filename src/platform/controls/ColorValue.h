#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

// The colour values that the windows store and compare: a signed 32-bit integer holding
// red in the low byte, then green, then blue (&H00BBGGRR), or a system colour, which has
// the high bit set and the index of a palette colour in the low byte (&H80000000 | index).
// Values are kept as integers wherever a window reads them back, so a system colour read
// back is the same negative number that was written.
namespace controls {

namespace SystemColor {
inline constexpr std::int32_t ScrollBars = static_cast<std::int32_t>(0x80000000);
inline constexpr std::int32_t Desktop = static_cast<std::int32_t>(0x80000001);
inline constexpr std::int32_t ActiveTitleBar = static_cast<std::int32_t>(0x80000002);
inline constexpr std::int32_t InactiveTitleBar = static_cast<std::int32_t>(0x80000003);
inline constexpr std::int32_t MenuBar = static_cast<std::int32_t>(0x80000004);
inline constexpr std::int32_t WindowBackground = static_cast<std::int32_t>(0x80000005);
inline constexpr std::int32_t WindowFrame = static_cast<std::int32_t>(0x80000006);
inline constexpr std::int32_t MenuText = static_cast<std::int32_t>(0x80000007);
inline constexpr std::int32_t WindowText = static_cast<std::int32_t>(0x80000008);
inline constexpr std::int32_t TitleBarText = static_cast<std::int32_t>(0x80000009);
inline constexpr std::int32_t ActiveBorder = static_cast<std::int32_t>(0x8000000A);
inline constexpr std::int32_t InactiveBorder = static_cast<std::int32_t>(0x8000000B);
inline constexpr std::int32_t ApplicationWorkspace = static_cast<std::int32_t>(0x8000000C);
inline constexpr std::int32_t Highlight = static_cast<std::int32_t>(0x8000000D);
inline constexpr std::int32_t HighlightText = static_cast<std::int32_t>(0x8000000E);
inline constexpr std::int32_t ButtonFace = static_cast<std::int32_t>(0x8000000F);
inline constexpr std::int32_t ButtonShadow = static_cast<std::int32_t>(0x80000010);
inline constexpr std::int32_t GrayText = static_cast<std::int32_t>(0x80000011);
inline constexpr std::int32_t ButtonText = static_cast<std::int32_t>(0x80000012);
inline constexpr std::int32_t InactiveCaptionText = static_cast<std::int32_t>(0x80000013);
inline constexpr std::int32_t Highlight3D = static_cast<std::int32_t>(0x80000014);
inline constexpr std::int32_t DarkShadow3D = static_cast<std::int32_t>(0x80000015);
inline constexpr std::int32_t Light3D = static_cast<std::int32_t>(0x80000016);
inline constexpr std::int32_t InfoText = static_cast<std::int32_t>(0x80000017);
inline constexpr std::int32_t InfoBackground = static_cast<std::int32_t>(0x80000018);
} // namespace SystemColor

// RGB(red, green, blue) as a colour value.
std::int32_t colorValue(int red, int green, int blue);

// The colour value of a colour: always a plain RGB value (alpha is dropped).
std::int32_t colorValue(const QColor& color);

bool isSystemColor(std::int32_t value);

// The palette group and role a system colour stands for; false for a value that is not a
// known system colour.
bool systemColorRole(std::int32_t value, QPalette::ColorGroup* group, QPalette::ColorRole* role);

// The colour a value shows as: RGB values directly, system colours from the palette
// (the application's palette when none is given). An invalid QColor for a value that is
// neither a plain RGB value nor a known system colour.
QColor toQColor(std::int32_t value);
QColor toQColor(std::int32_t value, const QPalette& palette);

} // namespace controls
