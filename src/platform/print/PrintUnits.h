#pragma once

// The units the printing surfaces measure in: twips, 1,440 to the inch, and the screen's pixel of
// 15 twips (96 dots to the inch).
namespace printing {

inline constexpr double twipsPerInch = 1440.0;
inline constexpr double twipsPerMillimetre = twipsPerInch / 25.4;
inline constexpr double twipsPerScreenPixel = 15.0;

} // namespace printing
