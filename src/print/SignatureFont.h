#pragma once

#include "print/ReportFont.h"

#include <optional>

struct ayarkaydi;

// The signature font, one for every printout: record 22 of Data/setting.dat, written by the
// template chooser's OK under its own name "frmpattern".
inline constexpr int signatureFontRecord = 22;

// Reads record 22 into `ayartamponu`. The font when the template chooser wrote the record;
// none when it never did or the settings file cannot be read.
std::optional<ReportFont> readSignatureFont();

// A record's signature font fields as a font: size from integer 15; bold, italic, underline
// and strike-through on where integers 16 to 19 are not 0; the colour written in text 0;
// the font name in text 1, trimmed.
ReportFont signatureFontOf(const ayarkaydi& record);

// Writes a font into those fields: the size rounded to a whole number (a half to the even
// neighbour), the effects as -1 or 0, the colour value as signed decimal text.
void putSignatureFont(ayarkaydi& record, const printing::FontStyle& font, qint32 windowsColor);
