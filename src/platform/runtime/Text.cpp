/*
 * Trims, slices, searches and re-cases texts, with positions counted from 1. Slicing and searching
 * check their arguments first and then shift to QString's zero-based indexes. Casing runs through
 * mapped() with a function for one character; UCase and LCase choose that function from
 * regionalSettings() at each call, while neutralUpper and turkishUpper don't consult it.
 */
#include "platform/runtime/Text.h"

#include "platform/runtime/RegionalSettings.h"
#include "platform/runtime/RuntimeError.h"

namespace basic {
namespace {

constexpr char16_t kDottedCapitalI = 0x0130;
constexpr char16_t kDotlessSmallI = 0x0131;

void requireNonNegative(qsizetype length)
{
    if (length < 0)
        throw RuntimeError(InvalidProcedureCall, QStringLiteral("Invalid procedure call: negative length"));
}

void requirePosition(qsizetype start)
{
    if (start < 1)
        throw RuntimeError(InvalidProcedureCall, QStringLiteral("Invalid procedure call: start below 1"));
}

QChar neutralUpperOf(QChar c)
{
    return c.toUpper();
}

QChar neutralLowerOf(QChar c)
{
    // Full Unicode lower-casing turns İ into i plus a combining dot; the fixed answer keeps it one
    // character.
    return c.unicode() == kDottedCapitalI ? QChar(u'i') : c.toLower();
}

template <typename Map> QString mapped(const QString& text, Map map)
{
    QString result = text;
    // Half of a surrogate pair has no case of its own, so letters outside the basic plane pass
    // through unchanged.
    for (QChar& c : result)
        if (!c.isSurrogate())
            c = map(c);
    return result;
}

} // namespace

QString LTrim(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    return text.mid(start);
}

QString RTrim(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}

QString Trim(const QString& text)
{
    return LTrim(RTrim(text));
}

QString Left(const QString& text, qsizetype length)
{
    requireNonNegative(length);
    return text.left(length);
}

QString Right(const QString& text, qsizetype length)
{
    requireNonNegative(length);
    return length >= text.size() ? text : text.right(length);
}

QString Mid(const QString& text, qsizetype start)
{
    requirePosition(start);
    // With "abc", start 3 gives "c" and start 4 the empty text.
    return start > text.size() ? QString() : text.mid(start - 1);
}

QString Mid(const QString& text, qsizetype start, qsizetype length)
{
    requirePosition(start);
    requireNonNegative(length);
    return start > text.size() ? QString() : text.mid(start - 1, length);
}

qsizetype InStr(const QString& text, const QString& sought)
{
    return InStr(1, text, sought);
}

qsizetype InStr(qsizetype start, const QString& text, const QString& sought)
{
    requirePosition(start);
    // The order of these tests decides the edge cases: an empty text gives 0 even for an empty
    // `sought`, and an empty `sought` gives `start` even past the end, so 9 in "abc" gives 9.
    if (text.isEmpty())
        return 0;
    if (sought.isEmpty())
        return start;
    if (start > text.size())
        return 0;
    // Adding 1 turns indexOf's -1 into 0 and an index into a position: "a" in "abcabc" from 3 is
    // found at index 3, giving 4.
    return text.indexOf(sought, start - 1, Qt::CaseSensitive) + 1;
}

QString UCase(const QString& text)
{
    if (!regionalSettings().isTurkish())
        return neutralUpper(text);
    // Only i needs its own case, since the neutral mapping already takes ı to I.
    return mapped(text, [](QChar c) { return c == u'i' ? QChar(kDottedCapitalI) : neutralUpperOf(c); });
}

QString LCase(const QString& text)
{
    if (!regionalSettings().isTurkish())
        return mapped(text, neutralLowerOf);
    return mapped(text, [](QChar c) { return c == u'I' ? QChar(kDotlessSmallI) : neutralLowerOf(c); });
}

QString neutralUpper(const QString& text)
{
    return mapped(text, neutralUpperOf);
}

QString turkishUpper(const QString& text)
{
    return mapped(text, [](QChar c) { return c == u'i' ? QChar(kDottedCapitalI) : neutralUpperOf(c); });
}

} // namespace basic
