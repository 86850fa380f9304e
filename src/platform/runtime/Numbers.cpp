#include "platform/runtime/Numbers.h"

#include "platform/runtime/DecimalDigits.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/runtime/RuntimeError.h"

#include <charconv>
#include <cmath>

namespace basic {
namespace {

bool isAsciiDigit(QChar c)
{
    // Limited to ASCII because the accepted characters are narrowed to char for from_chars.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isExponentLetter(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'e' || u == u'E' || u == u'd' || u == u'D';
}

// Converts "<sign><digits>[.<digits>][e<sign><digits>]" made of ASCII characters.
double toDouble(const QByteArray& text)
{
    if (text.isEmpty())
        return 0;
    double value = 0;
    // from_chars takes no leading plus, so both readers remove it first; it ignores the locale, so
    // the point is the decimal mark here.
    const auto [end, ec] = std::from_chars(text.constData(), text.constData() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports both overflow and underflow; only overflow is an error.
        const int e = text.indexOf('e');
        // A negative exponent marks underflow: "1e-400" becomes 0, while "1e400" throws.
        if (e >= 0 && text.mid(e + 1).toInt() < 0)
            return 0;
        throw RuntimeError(Overflow, QStringLiteral("Overflow"));
    }
    return value;
}

// Reads the exponent part "E[sign]digits" at `i`; appends it as "e<sign><digits>".
// Returns false when no digit follows the letter and sign.
bool readExponent(const QString& text, qsizetype& i, QByteArray& number, bool skipBlanks)
{
    auto skip = [&] {
        while (skipBlanks && i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n'))
            ++i;
    };
    qsizetype j = i + 1;
    // Collected apart and appended only when a digit was found. On failure i has moved but number
    // is unchanged, so Val still gets 12 from "12 east", while parseNumber refuses the text. The
    // letter is written as e because from_chars does not know d.
    QByteArray exponent("e");
    i = j;
    skip();
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        exponent.append(static_cast<char>(text[i++].unicode()));
    bool digits = false;
    for (skip(); i < text.size() && isAsciiDigit(text[i]); skip()) {
        exponent.append(static_cast<char>(text[i++].unicode()));
        digits = true;
    }
    if (digits)
        number.append(exponent);
    return digits;
}

qint64 roundHalfEven(double value)
{
    return static_cast<qint64>(std::nearbyint(value)); // the default rounding mode is to nearest-even
}

QString exponentForm(const detail::DecimalDigits& d, QChar separator)
{
    QString text = d.negative ? QStringLiteral("-") : QString();
    // Needs at least one digit; generalForm returns early for zero.
    text += QLatin1Char(d.digits.at(0));
    if (d.digits.size() > 1) {
        text += separator;
        text += QString::fromLatin1(d.digits.mid(1));
    }
    // The stored form has no digit before the point and this one has one, so the exponent is one
    // less: "15" at position 21 is 1.5E+20.
    const int exponent = d.pointPosition - 1;
    text += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    text += QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    return text;
}

// The general form shared by CStr and Str.
QString generalForm(double value, int significantDigits, QChar separator, bool zeroBeforePoint)
{
    const detail::DecimalDigits d = detail::decimalDigits(value, significantDigits);
    if (d.isZero())
        return QStringLiteral("0");
    // With 15 digits, 1E+15 has position 16 and takes the exponent form, while 123456789012345 is
    // written out. At the small end 0.0001 (position -3) is plain and 0.00001 becomes 1E-05.
    if (d.pointPosition > significantDigits || d.pointPosition < -3)
        return exponentForm(d, separator);
    QString text = d.negative ? QStringLiteral("-") : QString();
    const QByteArray integer = d.integerDigits();
    text += integer.isEmpty() && zeroBeforePoint ? QStringLiteral("0") : QString::fromLatin1(integer);
    // Exactly the digits behind the point: 0.05 has one digit at position -1, so two decimals;
    // 1200 gives a negative count, raised to 0.
    const int decimals = std::max<int>(0, static_cast<int>(d.digits.size()) - d.pointPosition);
    if (decimals > 0) {
        text += separator;
        text += QString::fromLatin1(d.fractionDigits(decimals));
    }
    return text;
}

} // namespace

double Val(const QString& text)
{
    QByteArray number;
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n'))
            ++i;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        number.append(static_cast<char>(text[i++].unicode()));
        skipBlanks();
    }
    bool digits = false;
    bool point = false;
    // Blanks are skipped between digits as well, so "1 234.5 kg" reads as 1234.5. The first
    // character that does not fit ends the number.
    for (; i < text.size(); ++i, skipBlanks()) {
        const QChar c = text[i];
        if (isAsciiDigit(c)) {
            number.append(static_cast<char>(c.unicode()));
            digits = true;
        } else if (c == u'.' && !point) {
            number.append('.');
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0;
    if (number.endsWith('.'))
        number.chop(1);
    // The result is ignored, as a letter without digits behind it is just trailing text. "3D2" is
    // 300.
    if (i < text.size() && isExponentLetter(text[i]))
        readExponent(text, i, number, true);
    if (number.startsWith('+'))
        number.remove(0, 1);
    return toDouble(number);
}

std::optional<double> parseNumber(const QString& text)
{
    const RegionalSettings& regional = regionalSettings();
    const QString trimmed = text.trimmed();
    QByteArray number;
    qsizetype i = 0;
    if (i < trimmed.size() && (trimmed[i] == u'+' || trimmed[i] == u'-'))
        number.append(static_cast<char>(trimmed[i++].unicode()));
    bool digits = false;
    bool separator = false;
    for (; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        if (isAsciiDigit(c)) {
            number.append(static_cast<char>(c.unicode()));
            digits = true;
        } else if (c == regional.decimalSeparator && !separator) {
            number.append('.');
            separator = true;
        } else if (c == regional.thousandsSeparator && digits && !separator) {
            // The size of the groups is not checked: with "." as the thousands separator, "1.5"
            // reads as 15.
            continue; // grouping is accepted between the digits of the whole part
        } else {
            break;
        }
    }
    if (!digits)
        return std::nullopt;
    if (number.endsWith('.'))
        number.chop(1);
    // readExponent moves i, so it may run only once an exponent letter has been found. No blanks
    // are allowed inside the exponent here.
    if (i < trimmed.size() && isExponentLetter(trimmed[i]) && !readExponent(trimmed, i, number, false))
        return std::nullopt;
    // Anything left over makes the text no number, unlike in Val.
    if (i != trimmed.size())
        return std::nullopt;
    if (number.startsWith('+'))
        number.remove(0, 1);
    // A number too large for a double counts as no number, so IsNumeric is false for "1E400" and
    // CDbl reports a type mismatch where Val reports an overflow.
    try {
        return toDouble(number);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

bool IsNumeric(const QString& text)
{
    return parseNumber(text).has_value();
}

double CDbl(const QString& text)
{
    if (const auto value = parseNumber(text))
        return *value;
    throw RuntimeError(TypeMismatch, QStringLiteral("Type mismatch: \"%1\" is not a number").arg(text));
}

qint16 CInt(double value)
{
    // The first check is written as a negation so that NaN fails it too, and it keeps the cast to
    // qint64 within range. Halves go to the even neighbour, which is why a second check follows:
    // 32767.5 passes, rounds to 32768 and is refused there, while -32768.5 rounds to -32768 and is
    // accepted.
    if (!(value >= -32768.5 && value <= 32767.5))
        throw RuntimeError(Overflow, QStringLiteral("Overflow"));
    const qint64 rounded = roundHalfEven(value);
    if (rounded < -32768 || rounded > 32767)
        throw RuntimeError(Overflow, QStringLiteral("Overflow"));
    return static_cast<qint16>(rounded);
}

qint16 CInt(const QString& text)
{
    return CInt(CDbl(text));
}

qint32 CLng(double value)
{
    // The same two checks as in CInt: 2147483647.5 passes this one and fails after rounding.
    if (!(value >= -2147483648.5 && value <= 2147483647.5))
        throw RuntimeError(Overflow, QStringLiteral("Overflow"));
    const qint64 rounded = roundHalfEven(value);
    if (rounded < -2147483648LL || rounded > 2147483647LL)
        throw RuntimeError(Overflow, QStringLiteral("Overflow"));
    return static_cast<qint32>(rounded);
}

qint32 CLng(const QString& text)
{
    return CLng(CDbl(text));
}

QString CStr(double value)
{
    return generalForm(value, 15, regionalSettings().decimalSeparator, true);
}

QString CStrSingle(double value)
{
    // Narrowing to float and keeping 7 digits hides the noise of the wider type: 0.1 held as a
    // float is about 0.10000000149 and is written as 0.1 with the regional separator.
    return generalForm(static_cast<float>(value), 7, regionalSettings().decimalSeparator, true);
}

QString Str(double value)
{
    // Uses a point in every regional setting, so Val can read the text back. The blank takes the
    // place of the minus sign: 0.5 gives " .5" and -0.5 gives "-.5".
    const QString text = generalForm(value, 15, QLatin1Char('.'), false);
    return value < 0 ? text : QLatin1Char(' ') + text;
}

} // namespace basic
