#pragma once

#include <QString>

// Texts in the alphabetical order of the regional language, as the system's lists and grids
// sort them: under Turkish settings c, ç, d ... ı, i ... s, ş ..., so no letter of the
// alphabet sorts after z.
namespace controls {

// Negative when `a` sorts before `b`, positive after, 0 when they sort alike.
int compareInRegionalOrder(const QString& a, const QString& b, Qt::CaseSensitivity caseSensitivity);

} // namespace controls
