#pragma once

#include <QByteArray>
#include <QString>

// Single-byte (and the few double-byte) code pages that rich text names through a font's
// character set or the document's \ansicpg, decoded to Unicode.
namespace richtext {

inline constexpr int kTurkishCodePage = 1254;
inline constexpr int kTurkishCharset = 162;

// The code page of a font character set (\fcharset), or 0 when the set names none
// (DEFAULT_CHARSET and unknown sets: the document's code page applies).
int codePageOfCharset(int charset);

// Decodes bytes in a Windows code page; unknown code pages decode as 1252.
QString decodeCodePage(const QByteArray& bytes, int codePage);

} // namespace richtext
