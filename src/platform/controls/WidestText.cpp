#include "platform/controls/WidestText.h"

#include <algorithm>

namespace controls {

WidestText::WidestText(const QFont& font) : metrics_(font) {}

qreal WidestText::letterWidth(char32_t letter)
{
    if (letter < tableSize) {
        if (!measured_.test(letter)) {
            widths_[letter] = metrics_.horizontalAdvance(QString::fromUcs4(&letter, 1));
            measured_.set(letter);
        }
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
        char32_t letter = length == 1 ? lead : lead & (0x7F >> length);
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

} // namespace controls
