#include "platform/richtext/RtfTokenizer.h"

#include <algorithm>
#include <limits>

namespace richtext {

namespace {
bool isLetter(char16_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char16_t c)
{
    return c >= '0' && c <= '9';
}
int hexValue(char16_t c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
// Control words are at most 32 letters; longer runs are read but cut.
constexpr int kMaxWordLength = 32;
} // namespace

RtfToken RtfTokenizer::next()
{
    RtfToken token;
    if (atEnd())
        return token;
    const char16_t c = m_input[m_pos].unicode();
    switch (c) {
    case '{':
        ++m_pos;
        token.kind = RtfToken::GroupOpen;
        return token;
    case '}':
        ++m_pos;
        token.kind = RtfToken::GroupClose;
        return token;
    case '\\':
        ++m_pos;
        return readControl();
    default:
        ++m_pos;
        token.kind = RtfToken::Character;
        token.unit = c;
        return token;
    }
}

RtfToken RtfTokenizer::readControl()
{
    RtfToken token;
    if (atEnd()) {
        // A lone backslash at the very end: nothing more to read.
        return token;
    }
    const char16_t first = m_input[m_pos].unicode();
    if (!isLetter(first)) {
        ++m_pos;
        if (first == '\'') {
            int high = atEnd() ? -1 : hexValue(m_input[m_pos].unicode());
            if (high < 0) {
                token.kind = RtfToken::ControlSymbol;
                token.unit = '\'';
                return token;
            }
            ++m_pos;
            int low = atEnd() ? -1 : hexValue(m_input[m_pos].unicode());
            if (low < 0) {
                token.kind = RtfToken::HexByte;
                token.unit = static_cast<char16_t>(high);
                return token;
            }
            ++m_pos;
            token.kind = RtfToken::HexByte;
            token.unit = static_cast<char16_t>(high * 16 + low);
            return token;
        }
        token.kind = RtfToken::ControlSymbol;
        token.unit = first;
        return token;
    }

    token.kind = RtfToken::ControlWord;
    while (!atEnd() && isLetter(m_input[m_pos].unicode())) {
        if (token.word.size() < kMaxWordLength)
            token.word.append(static_cast<char>(m_input[m_pos].unicode()));
        ++m_pos;
    }
    bool negative = false;
    if (!atEnd() && m_input[m_pos] == u'-' && m_pos + 1 < m_input.size() &&
        isDigit(m_input[m_pos + 1].unicode())) {
        negative = true;
        ++m_pos;
    }
    qint64 value = 0;
    while (!atEnd() && isDigit(m_input[m_pos].unicode())) {
        token.hasParameter = true;
        value = std::min<qint64>(value * 10 + (m_input[m_pos].unicode() - '0'),
                                 qint64(std::numeric_limits<int>::max()) + 1);
        ++m_pos;
    }
    if (negative)
        value = -value;
    token.parameter = static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // One space after a control word is its delimiter and belongs to it.
    if (!atEnd() && m_input[m_pos] == u' ')
        ++m_pos;
    return token;
}

QByteArray RtfTokenizer::takeBinary(qint64 count)
{
    const qsizetype available = m_input.size() - m_pos;
    const qsizetype take = static_cast<qsizetype>(std::clamp<qint64>(count, 0, available));
    QByteArray bytes;
    bytes.reserve(take);
    for (qsizetype i = 0; i < take; ++i)
        bytes.append(static_cast<char>(m_input[m_pos + i].unicode() & 0xFF));
    m_pos += take;
    return bytes;
}

} // namespace richtext
