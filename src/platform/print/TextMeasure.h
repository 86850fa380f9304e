#pragma once

#include "platform/print/FontStyle.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QString>
#include <optional>

// The one measuring path of every surface: fonts are laid out at one twip per font pixel,
// independent of any screen or printer, so a text has the same width on the printer, on a
// preview page and in a recording, and lines break alike everywhere.
namespace printing {

// The installed family that stands in for a Windows family ("Arial" -> "Liberation Sans"); one of
// the program's own families is itself, and any other family is drawn in "Liberation Sans".
QString installedFamily(const QString& windowsFamily);

// Whether a family prints in a font of its own: one of the program's families, or a Windows
// family one of them (or DejaVu Sans) stands in for. Any other name prints in the fallback.
bool printsAsNamed(const QString& family);

// The one table behind it: each Windows family (in lower case) the windows and printouts
// name, with its metric-compatible (or nearest) installed family. The windows' own fonts
// resolve through the same table (controls/WidgetFonts.h).
const QHash<QString, QString>& windowsFamilyStandIns();

// The Qt font of a style with its pixel size in twips (10 pt -> 200), hinting off.
QFont twipFont(const FontStyle& font);

// The glyph of one character in a font, with its underline and strike-through, to be drawn
// with its baseline origin at a point; none when the font has no glyph for it (the text is
// then drawn through Qt's own font fallback). The printouts draw one character at a time,
// and a glyph found once needs no shaping again.
std::optional<QGlyphRun> characterGlyph(const FontStyle& font, QChar character);

namespace TextMeasure {
// Width in twips of a single line of text.
double width(const FontStyle& font, const QString& line);
// The height of one line of the font in twips (ascent + descent + leading).
double lineHeight(const FontStyle& font);
// The ascent of the font in twips (top of a line to its baseline).
double ascent(const FontStyle& font);
// The average character width in twips: one column of a print zone.
double averageCharWidth(const FontStyle& font);
} // namespace TextMeasure

} // namespace printing
