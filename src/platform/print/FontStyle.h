#pragma once

#include <QFont>
#include <QHashFunctions>
#include <QString>

namespace printing {

// A font as the printouts name it: a Windows family name, a size in points (fractional
// sizes such as 8.25 are kept) and the four effects.
struct FontStyle {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;

    friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

// A window's or control's Qt font as a font style (its family as named, its size in points),
// and back.
FontStyle fontStyleOf(const QFont& font);
QFont qtFontOf(const FontStyle& font);

inline size_t qHash(const FontStyle& font, size_t seed = 0)
{
    return qHashMulti(seed, font.name, font.size, font.bold, font.italic, font.underline, font.strikethru);
}

} // namespace printing
