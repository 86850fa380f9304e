#pragma once

// Twips (1/1440 inch) in a millimetre, the unit the print surface's positions are given in.
inline constexpr double twipsPerMillimetre = 1440.0 / 25.4;
