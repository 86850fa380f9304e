#include "core/TypedNumber.h"

#include "platform/runtime/RegionalSettings.h"
#include "platform/runtime/Text.h"

#include <QList>
#include <QStringView>
#include <cmath>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Digits grouped by `separator` as thousands are: one to three digits before the first
// separator, not a lone "0" (no thousands stand before "0.500"), and exactly three between and
// after the others ("1.2345.678" groups nothing).
bool groupsOfThousands(QStringView digits, QChar separator)
{
    const QList<QStringView> groups = digits.split(separator);
    const QStringView first = groups.first();
    if (first.isEmpty() || first.size() > 3 || first.count(u'0') == first.size())
        return false;
    for (qsizetype i = 1; i < groups.size(); ++i)
        if (groups[i].size() != 3)
            return false;
    return true;
}

// The decimal mark of digits written with the regional grouping mark `grouping` ("." or ","):
// none (a null mark) for a whole number, and no mark at all for a text that fits no form.
std::optional<QChar> decimalMark(const QString& digits, QChar grouping)
{
    const QChar other = grouping == u'.' ? u',' : u'.';
    const qsizetype groupings = digits.count(grouping);
    const qsizetype others = digits.count(other);
    if (others > 1) {
        // The mark that is not the regional grouping groups nothing; twice it is no number.
        return std::nullopt;
    }
    if (others == 1) {
        // The regional form: the integer part grouped by the regional mark, if at all, then the
        // decimal mark ("1.250,75" under Turkish settings). The mark before the grouping
        // ("12,5.3" there) fits no form.
        const QStringView whole = QStringView(digits).left(digits.indexOf(other));
        if (groupings > 0 && (whole.count(grouping) != groupings || !groupsOfThousands(whole, grouping)))
            return std::nullopt;
        return other;
    }
    if (groupings > 1) {
        // Standing more than once the regional mark groups thousands, in groups of three.
        if (!groupsOfThousands(digits, grouping))
            return std::nullopt;
        return QChar();
    }
    // Standing once where it groups nothing ("38.5", "0.500" under Turkish settings) it is a
    // decimal mark: either separator reads as one.
    if (groupings == 1 && !groupsOfThousands(digits, grouping))
        return grouping;
    return QChar();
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

    QChar decimal;
    const QChar grouping = basic::regionalSettings().thousandsSeparator;
    if (grouping != u'.' && grouping != u',') {
        // Settings that group with neither mark (a blank, an apostrophe): either one standing
        // once is the decimal point, and more than one is no number.
        const qsizetype points = digits.count(u'.');
        const qsizetype commas = digits.count(u',');
        if (points + commas > 1)
            return std::nullopt;
        if (points + commas == 1)
            decimal = points == 1 ? u'.' : u',';
    } else if (const std::optional<QChar> mark = decimalMark(digits, grouping)) {
        decimal = *mark;
    } else {
        return std::nullopt;
    }
    // A decimal mark needs a digit after it ("5," is not a finished number).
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

bool holdsKeptAmount(const QString& text)
{
    const std::optional<QString> plain = typedDecimal(text);
    if (!plain)
        return false;
    const QStringView digits = QStringView(*plain).mid(plain->startsWith(u'-') ? 1 : 0);
    const qsizetype point = digits.indexOf(u'.');
    return (point < 0 ? digits.size() : point) <= amountWholeDigits;
}
