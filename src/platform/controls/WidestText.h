#pragma once

#include <QByteArrayView>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <array>
#include <bitset>

namespace controls {

// The room the widest of many texts takes in one font, as a list that widens a column to its
// rows needs it for many thousand rows: each text is taken as the sum of its letters' widths,
// each letter measured once, rather than laid out whole. Kerning and ligatures only bring the
// letters of a line closer, so the room found is never narrower than a text shown.
class WidestText {
public:
    explicit WidestText(const QFont& font);

    // A text given as UTF-8 or as a text; each line of it counts on its own.
    void add(QByteArrayView utf8);
    void add(const QString& text) { add(QByteArrayView(text.toUtf8())); }
    // The widest text's room in pixels, 0 when none was added.
    qreal width() const { return widest_; }

private:
    qreal letterWidth(char32_t letter);

    QFontMetricsF metrics_;
    // The letters of two bytes or fewer in UTF-8 (the Latin, Turkish and Greek letters), and
    // the others.
    static constexpr char32_t tableSize = 0x800;
    std::array<qreal, tableSize> widths_{};
    std::bitset<tableSize> measured_;
    QHash<char32_t, qreal> others_;
    qreal widest_ = 0;
};

} // namespace controls
