#include "core/TypedNumber.h"

#include "platform/runtime/RegionalSettings.h"
#include "platform/runtime/Text.h"

#include <QStringList>
#include <cmath>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Digits grouped by `separator` as thousands are: one to three digits before the first
// separator and exactly three between and after the others.
bool groupsOfThousands(const QString& digits, QChar separator)
{
    const QStringList groups = digits.split(separator);
    if (groups.first().isEmpty() || groups.first().size() > 3)
        return false;
    for (qsizetype i = 1; i < groups.size(); ++i)
        if (groups[i].size() != 3)
            return false;
    return true;
}

} // namespace

std::optional<QString> typedDecimal(const QString& text)
{
    QString digits = basic::Trim(text);
    QString sign;
    if (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+'))) {
        sign = digits.left(1);
        digits.remove(0, 1);
    }
    bool anyDigit = false;
    for (const QChar c : digits) {
        if (isAsciiDigit(c))
            anyDigit = true;
        else if (c != u'.' && c != u',')
            return std::nullopt;
    }
    if (!anyDigit)
        return std::nullopt;

    const qsizetype lastPoint = digits.lastIndexOf(u'.');
    const qsizetype lastComma = digits.lastIndexOf(u',');
    // Both separators in one number ("1.250,50", "12,5.3") say nothing sure: which one is the
    // decimal point depends on a habit the text does not show, so it is no number.
    if (lastPoint >= 0 && lastComma >= 0)
        return std::nullopt;
    QChar decimal;
    if (lastPoint >= 0 || lastComma >= 0) {
        const QChar separator = lastPoint >= 0 ? u'.' : u',';
        const qsizetype at = std::max(lastPoint, lastComma);
        const bool regionalGrouping = separator == basic::regionalSettings().thousandsSeparator;
        if (digits.count(separator) > 1) {
            // Standing more than once it groups thousands, and only in the regional form: one to
            // three digits, then groups of exactly three.
            if (!regionalGrouping || !groupsOfThousands(digits, separator))
                return std::nullopt;
        } else if (!(regionalGrouping && at > 0 && digits.size() - at - 1 == 3)) {
            decimal = separator;
        }
    }
    // A decimal point with nothing after it ("5,") is not a finished number.
    if (!decimal.isNull() && !isAsciiDigit(digits.back()))
        return std::nullopt;
    QString plain;
    for (const QChar c : digits) {
        if (c == decimal)
            plain += u'.';
        else if (isAsciiDigit(c))
            plain += c;
    }
    return sign == QLatin1String("-") ? QLatin1Char('-') + plain : plain;
}

namespace {

// A text of at most fifteen digits with an optional sign and nothing else, as most stored
// numbers are (scores, years, counts, measurements, results): its value, read without making
// another text. Such a number is exact in a double, so it reads as the general way reads it;
// anything else is left to the general reading.
char16_t codeUnit(QChar c)
{
    return c.unicode();
}
char16_t codeUnit(char c)
{
    return static_cast<unsigned char>(c);
}

template <class Characters> std::optional<double> plainWholeNumber(const Characters& text)
{
    qsizetype at = 0;
    const bool negative = !text.isEmpty() && codeUnit(text[0]) == u'-';
    if (negative || (!text.isEmpty() && codeUnit(text[0]) == u'+'))
        ++at;
    const qsizetype digits = text.size() - at;
    if (digits < 1 || digits > 15)
        return std::nullopt;
    qint64 value = 0;
    for (; at < text.size(); ++at) {
        const char16_t unit = codeUnit(text[at]);
        if (unit < u'0' || unit > u'9')
            return std::nullopt;
        value = value * 10 + (unit - u'0');
    }
    return negative ? -double(value) : double(value);
}

} // namespace

std::optional<double> readTypedNumber(const QString& text)
{
    if (const std::optional<double> whole = plainWholeNumber(text))
        return whole;
    const std::optional<QString> plain = typedDecimal(text);
    if (!plain)
        return std::nullopt;
    bool read = false;
    const double value = plain->toDouble(&read);
    if (!read || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> readTypedNumber(QByteArrayView utf8)
{
    if (const std::optional<double> whole = plainWholeNumber(utf8))
        return whole;
    return readTypedNumber(QString::fromUtf8(utf8));
}

std::optional<double> readLeadingTypedNumber(const QString& text)
{
    const QString trimmed = basic::Trim(text);
    qsizetype end = 0;
    if (end < trimmed.size() && (trimmed[end] == u'-' || trimmed[end] == u'+'))
        ++end;
    while (end < trimmed.size() &&
           (isAsciiDigit(trimmed[end]) || trimmed[end] == u'.' || trimmed[end] == u','))
        ++end;
    // Separators ending the number belong to what follows it ("12, 14" is 12).
    while (end > 0 && (trimmed[end - 1] == u'.' || trimmed[end - 1] == u','))
        --end;
    return readTypedNumber(trimmed.left(end));
}
