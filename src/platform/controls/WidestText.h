#pragma once

#include <QByteArrayView>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QStringView>
#include <array>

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
    void add(const QString& text) { add(QStringView(text), LineEnds::NewLine); }
    // What ends a line of a text: a line feed alone (a carriage return takes no room), or a
    // carriage return, a line feed or the two together, as a grid's cell breaks its lines.
    enum class LineEnds { NewLine, AnyBreak };
    // A text taken as it is held, without making another copy of it.
    // Gives the room of the text's widest line.
    qreal add(QStringView text, LineEnds ends);
    // The widest text's room in pixels, 0 when none was added.
    qreal width() const { return widest_; }

private:
    qreal letterWidth(char32_t letter);

    QFontMetricsF metrics_;
    // The letters of two bytes or fewer in UTF-8 (the Latin, Turkish and Greek letters), and
    // the others.
    static constexpr char32_t tableSize = 0x800;
    // Each letter's width once measured, below 0 before.
    std::array<qreal, tableSize> widths_;
    QHash<char32_t, qreal> others_;
    qreal widest_ = 0;
};

} // namespace controls
