#pragma once

#include <QString>
#include <initializer_list>
#include <span>

class QLabel;

// Captions of measurements, built from language texts and literals ("Sol Ventrikül", "(",
// "Sistol", ")" gives "Sol Ventrikül(Sistol)" in Turkish and "Left Ventricul(Systol)" in
// English), and the normal-range captions that stand beside some of them.
namespace recordkit {

struct CaptionPiece {
    enum class Kind { Key, Literal };
    Kind kind;
    const char* text;
};

constexpr CaptionPiece key(const char* languageKey)
{
    return {CaptionPiece::Kind::Key, languageKey};
}
constexpr CaptionPiece literal(const char* text)
{
    return {CaptionPiece::Kind::Literal, text};
}

// The pieces joined without added blanks, each key by its text in the current language.
QString composeCaption(std::span<const CaptionPiece> pieces);
QString composeCaption(std::initializer_list<CaptionPiece> pieces);

// A normal-range caption ("(2,2-3,6)"): the same in every language, sized to its text and
// drawn in light red.
void showNormalRange(QLabel& label, const QString& range);
// A measurement's caption, drawn in the system's highlight colour.
void showMeasurementCaption(QLabel& label, const QString& caption);

} // namespace recordkit
