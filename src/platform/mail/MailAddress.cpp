/*
 * Tests addresses and subjects before they reach a mail header or command. An address is held to
 * its length and to having no control characters, then cut at its single "@". Each half is then
 * checked by its own rules, which pass listed ASCII characters only.
 */
#include "platform/mail/MailAddress.h"

#include <QStringList>

namespace mail {

namespace {

// Covers more than line ends: a tab (0x09), DEL and the range 0x80 to 0x9f count too.
bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0) || u == 0x2028 || u == 0x2029;
}

// The characters of an unquoted local part besides letters and digits.
bool isLocalSymbol(char16_t c)
{
    // The literal's closing zero is part of the array, so the loop skips it; otherwise a NUL would
    // pass as a symbol.
    static constexpr char16_t symbols[] = u"!#$%&'*+-/=?^_`{|}~.";
    for (const char16_t s : symbols)
        if (s != 0 && s == c)
            return true;
    return false;
}

bool isAsciiAlnum(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool isLocalPart(const QString& local)
{
    if (local.isEmpty() || local.size() > 64 || local.startsWith(u'.') || local.endsWith(u'.') ||
        local.startsWith(u'-') || local.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : local)
        if (!isAsciiAlnum(c.unicode()) && !isLocalSymbol(c.unicode()))
            return false;
    return true;
}

bool isDomain(const QString& domain)
{
    if (domain.isEmpty() || domain.size() > 253)
        return false;
    // split keeps empty pieces, so "a..b" gives "a", "", "b" and the empty label refuses it, as
    // does a trailing dot.
    const auto labels = domain.split(u'.');
    for (const QString& label : labels) {
        if (label.isEmpty() || label.size() > 63 || label.startsWith(u'-') || label.endsWith(u'-'))
            return false;
        for (const QChar c : label)
            if (!isAsciiAlnum(c.unicode()) && c != u'-')
                return false;
    }
    return true;
}

} // namespace

bool hasLineBreak(const QString& text)
{
    for (const QChar c : text)
        if (isControl(c))
            return true;
    return false;
}

bool isSendableAddress(const QString& address)
{
    if (address.size() > 254 || hasLineBreak(address))
        return false;
    const qsizetype at = address.indexOf(u'@');
    if (at < 0 || address.indexOf(u'@', at + 1) >= 0)
        return false;
    return isLocalPart(address.left(at)) && isDomain(address.mid(at + 1));
}

bool isSendableSubject(const QString& subject)
{
    return !hasLineBreak(subject);
}

} // namespace mail
