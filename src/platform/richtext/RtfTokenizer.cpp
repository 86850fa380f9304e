/*
 * Turns rich text into tokens by walking one position forward through the input, looking at most
 * one unit ahead. Every call to next() consumes what it returns, and control words, symbols and
 * hexadecimal bytes are read in readControl(). Binary data has no token: after a \bin word the
 * caller must call takeBinary() before the next next(), or the data is read as markup.
 * isWholeGroup() runs such a loop to check brace balance.
 */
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
} // namespace

RtfToken RtfTokenizer::next()
{
    RtfToken token;
    // A new token has kind End, so calls past the end keep returning End.
    if (atEnd())
        return token;
    const char16_t c = input_[pos_].unicode();
    switch (c) {
    case '{':
        ++pos_;
        token.kind = RtfToken::GroupOpen;
        return token;
    case '}':
        ++pos_;
        token.kind = RtfToken::GroupClose;
        return token;
    case '\\':
        ++pos_;
        return readControl();
    default:
        ++pos_;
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
    const char16_t first = input_[pos_].unicode();
    if (!isLetter(first)) {
        ++pos_;
        if (first == '\'') {
            int high = atEnd() ? -1 : hexValue(input_[pos_].unicode());
            // The unit that is not a digit stays unread and becomes part of the next token.
            if (high < 0) {
                token.kind = RtfToken::ControlSymbol;
                token.unit = '\'';
                return token;
            }
            ++pos_;
            int low = atEnd() ? -1 : hexValue(input_[pos_].unicode());
            // One digit is enough: \'4g gives the byte 0x04, then the character g.
            if (low < 0) {
                token.kind = RtfToken::HexByte;
                token.unit = static_cast<char16_t>(high);
                return token;
            }
            ++pos_;
            token.kind = RtfToken::HexByte;
            token.unit = static_cast<char16_t>(high * 16 + low);
            return token;
        }
        token.kind = RtfToken::ControlSymbol;
        token.unit = first;
        return token;
    }

    token.kind = RtfToken::ControlWord;
    while (!atEnd() && isLetter(input_[pos_].unicode())) {
        // Letters past the limit are dropped but still consumed, so they do not turn up as text.
        if (token.wordLength < RtfToken::maxWordLength)
            token.letters[token.wordLength++] = static_cast<char>(input_[pos_].unicode());
        ++pos_;
    }
    bool negative = false;
    // A hyphen is a sign only when a digit follows; in \b-x it stays in the input as a character.
    if (!atEnd() && input_[pos_] == u'-' && pos_ + 1 < input_.size() && isDigit(input_[pos_ + 1].unicode())) {
        negative = true;
        ++pos_;
    }
    qint64 value = 0;
    while (!atEnd() && isDigit(input_[pos_].unicode())) {
        token.hasParameter = true;
        // Stopping at 2147483648 keeps long digit runs from overflowing, yet leaves room for the
        // smallest int once negated; unsigned, it is clamped to 2147483647.
        value = std::min<qint64>(value * 10 + (input_[pos_].unicode() - '0'),
                                 qint64(std::numeric_limits<int>::max()) + 1);
        ++pos_;
    }
    if (negative)
        value = -value;
    token.parameter = static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // One space after a control word is its delimiter and belongs to it.
    if (!atEnd() && input_[pos_] == u' ')
        ++pos_;
    return token;
}

QByteArray RtfTokenizer::takeBinary(qint64 count)
{
    const qsizetype available = input_.size() - pos_;
    // A negative count takes nothing, and one past the end takes what is left.
    const qsizetype take = static_cast<qsizetype>(std::clamp<qint64>(count, 0, available));
    QByteArray bytes;
    bytes.reserve(take);
    for (qsizetype i = 0; i < take; ++i)
        bytes.append(static_cast<char>(input_[pos_ + i].unicode() & 0xFF));
    pos_ += take;
    return bytes;
}

bool isWholeGroup(const QByteArray& raw)
{
    const QString units = QString::fromLatin1(raw);
    RtfTokenizer tokens(units);
    qint64 depth = 0;
    for (RtfToken token = tokens.next(); token.kind != RtfToken::End; token = tokens.next()) {
        if (depth == 0 && token.kind != RtfToken::GroupOpen)
            return false; // before the first group, or after it closed
        if (token.kind == RtfToken::GroupOpen) {
            ++depth;
        } else if (token.kind == RtfToken::GroupClose) {
            // In {a}{b} the depth returns to 0 with input left, so the answer is false.
            if (--depth == 0 && !tokens.atEnd())
                return false;
        } else if (token.kind == RtfToken::ControlWord && token.word() == "bin") {
            // Skips the data so that braces in it are not counted.
            tokens.takeBinary(std::max(token.parameter, 0));
        }
    }
    return depth == 0 && !raw.isEmpty();
}

} // namespace richtext
