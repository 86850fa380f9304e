#pragma once

#include "print/ReportFont.h"

#include <QStringList>
#include <optional>

struct ayarkaydi;
namespace printing {
class Surface;
struct FontStyle;
}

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

// The signature `imzametni` under a printout: its lines (split at line breaks, each without
// its trailing blanks), where each of them starts (8000 twips less the widest line measured in
// the window's font, so that line ends at X 8000 in that font), and the drawing of the lines
// character by character from that X at the current Y, each further line at the same X.
QStringList signatureLines(const QString& signature);
double signatureLeft(const printing::FontStyle& windowFont);
void drawSignatureText(printing::Surface& surface, double left);

// The gap between a printout's last line and its signature.
inline constexpr double signatureGap = 200;
