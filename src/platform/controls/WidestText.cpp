/*
 * Adds up letter widths line by line and keeps the largest sum seen. Both overloads of add split
 * their text into code points and take the widths from letterWidth, which measures a letter on
 * first use and afterwards answers from a table or, for higher code points, from a hash.
 */
#include "platform/controls/WidestText.h"

#include <algorithm>

namespace controls {

WidestText::WidestText(const QFont& font) : metrics_(font)
{
    // Below 0 marks a letter as unmeasured; 0 could not, since a letter may truly take no width.
    widths_.fill(-1);
}

qreal WidestText::letterWidth(char32_t letter)
{
    if (letter < tableSize) {
        if (widths_[letter] < 0)
            widths_[letter] = metrics_.horizontalAdvance(QString::fromUcs4(&letter, 1));
        return widths_[letter];
    }
    const auto known = others_.constFind(letter);
    if (known != others_.constEnd())
        return *known;
    const qreal width = metrics_.horizontalAdvance(QString::fromUcs4(&letter, 1));
    others_.insert(letter, width);
    return width;
}

void WidestText::add(QByteArrayView utf8)
{
    qreal line = 0;
    for (qsizetype at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        // The length of the letter's sequence and the bits its first byte holds.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask drops the length bits: of the bytes C4 B1 the lead leaves 0x04, and 0x04 << 6 |
        // 0x31 gives 0x131, the dotless ı.
        char32_t letter = length == 1 ? lead : lead & (0x7F >> length);
        // A sequence cut short by the end of the text is read only as far as its bytes go.
        for (int next = 1; next < length && at + next < utf8.size(); ++next)
            letter = (letter << 6) | (static_cast<unsigned char>(utf8[at + next]) & 0x3F);
        at += length;
        if (letter == U'\n') {
            widest_ = std::max(widest_, line);
            line = 0;
        } else if (letter != U'\r') {
            line += letterWidth(letter);
        }
    }
    widest_ = std::max(widest_, line);
}

qreal WidestText::add(QStringView text, LineEnds ends)
{
    qreal line = 0;
    qreal widestLine = 0;
    const char16_t* at = text.utf16();
    const char16_t* const end = at + text.size();
    for (; at < end; ++at) {
        const char16_t unit = *at;
        // Most letters are in the table and measured already (a line end never is measured).
        if (unit < tableSize) {
            if (const qreal width = widths_[unit]; width >= 0) {
                line += width;
                continue;
            }
        }
        char32_t letter = unit;
        // A surrogate pair counts as one letter; a surrogate without its partner is measured as it
        // stands.
        if (QChar::isHighSurrogate(unit) && at + 1 < end && QChar::isLowSurrogate(at[1]))
            letter = QChar::surrogateToUcs4(unit, *++at);
        if (letter == U'\n' || (letter == U'\r' && ends == LineEnds::AnyBreak)) {
            widestLine = std::max(widestLine, line);
            line = 0;
            // A carriage return and a line feed together end one line.
            if (letter == U'\r' && at + 1 < end && at[1] == u'\n')
                ++at;
        } else if (letter != U'\r') {
            line += letterWidth(letter);
        }
    }
    widestLine = std::max(widestLine, line);
    // The caller gets this text's own width, while widest_ covers all texts added so far.
    widest_ = std::max(widest_, widestLine);
    return widestLine;
}

} // namespace controls
