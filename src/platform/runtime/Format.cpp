/*
 * Writes numbers and dates by pattern. For a number the pattern is parsed into a NumberPattern,
 * the value is rounded as decimal digits, and its whole and fraction parts are then padded or
 * trimmed to fit. Both date overloads meet in formatDayAndTime, which tries the named forms, then
 * a number pattern applied to the day serial, and last the scan in formatDateParts.
 */
#include "platform/runtime/Format.h"

#include "platform/runtime/DateSerial.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/DecimalDigits.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/RegionalSettings.h"

#include <QLocale>

namespace basic {
namespace {

bool isDigitPlace(QChar c)
{
    return c == u'0' || c == u'#';
}

// What parseNumberPattern learns from a pattern. Rounding goes to maxDecimals; zeros at the end of
// the fraction are then dropped until minDecimals are left, so minDecimals never exceeds
// maxDecimals.
struct NumberPattern {
    QString prefix;
    QString suffix;
    int minIntegerDigits = 0;
    bool grouping = false;
    bool hasPoint = false;
    int minDecimals = 0;
    int maxDecimals = 0;
};

NumberPattern parseNumberPattern(const QString& pattern)
{
    NumberPattern result;
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // The point counts as part of the number too, so in "#.00" or ".00" it does not end up in
        // the literal prefix.
        if (isDigitPlace(pattern[i]) || pattern[i] == u'.') {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0) {
        result.prefix = pattern;
        return result;
    }
    result.prefix = pattern.left(first);
    result.suffix = pattern.mid(last + 1);
    bool afterPoint = false;
    bool decimalsOptional = false;
    bool seenDigitPlace = false;
    for (qsizetype i = first; i <= last; ++i) {
        const QChar c = pattern[i];
        if (c == u'.' && !afterPoint) {
            afterPoint = true;
            result.hasPoint = true;
        } else if (!afterPoint && isDigitPlace(c)) {
            // A comma before the first digit place is no grouping mark, so this must be set first.
            seenDigitPlace = true;
            if (c == u'0')
                ++result.minIntegerDigits;
        } else if (!afterPoint && c == u',' && seenDigitPlace) {
            result.grouping = true;
        } else if (afterPoint && isDigitPlace(c)) {
            ++result.maxDecimals;
            // Once a "#" has been seen, later zeros no longer raise the minimum: "0.0#0" has at
            // most three decimals and at least one.
            if (c == u'#')
                decimalsOptional = true;
            else if (!decimalsOptional)
                ++result.minDecimals;
        }
    }
    return result;
}

QString grouped(const QByteArray& digits, QChar separator)
{
    QString text;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: with seven digits the separator falls before index 1
        // (six left) and index 4 (three left). The test for i keeps one from leading a text of
        // three or six digits.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += separator;
        text += QLatin1Char(digits[i]);
    }
    return text;
}

bool isNumberPattern(const QString& pattern)
{
    bool digitPlace = false;
    for (const QChar c : pattern) {
        // A single letter rules the pattern out, since it may be a date part; signs and blanks do
        // not. At least one digit place is needed, so "/" alone is not a number pattern.
        if (isDigitPlace(c))
            digitPlace = true;
        else if (c.isLetter())
            return false;
    }
    return digitPlace;
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString formatDateParts(QDate date, QTime time, const QString& pattern)
{
    QString out;
    // Tells minutes from months: set by an hour part and cleared by the next m or n part. In
    // "dd.mm.yyyy hh:mm" the first mm is the month and the second the minutes.
    bool afterHour = false;
    auto startsWith = [&](qsizetype i, const char* token) {
        return pattern.mid(i, qstrlen(token)).compare(QLatin1String(token), Qt::CaseInsensitive) == 0;
    };
    // Looks past separators to the next letter, so the mm of "mm:ss" is read as minutes without an
    // hour before it.
    auto secondsFollow = [&](qsizetype i) {
        for (qsizetype j = i; j < pattern.size(); ++j) {
            const QChar c = pattern[j].toLower();
            if (c == u's')
                return true;
            if (c.isLetter())
                return false;
        }
        return false;
    };
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i].toLower();
        auto runLength = [&] {
            qsizetype n = 0;
            while (i + n < pattern.size() && pattern[i + n].toLower() == c)
                ++n;
            return n;
        };
        if (pattern[i] == u'"') {
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            // A quote that is not closed runs to the end of the pattern; i then lies beyond the
            // size and the loop ends.
            const qsizetype stop = end < 0 ? pattern.size() : end;
            out += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
        } else if (startsWith(i, "AM/PM")) {
            // Matched as a whole before the single letters, because its M would otherwise be taken
            // for a month or minute and its slash for the date separator.
            out += time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            i += 5;
        } else if (c == u'd') {
            const qsizetype n = runLength();
            out += n >= 2 ? twoDigits(date.day()) : QString::number(date.day());
            i += n;
        } else if (c == u'y') {
            const qsizetype n = runLength();
            // One or two y give the last two digits of the year, three or more give four.
            out += n >= 3 ? QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'))
                          : twoDigits(date.year() % 100);
            i += n;
        } else if (c == u'h') {
            const qsizetype n = runLength();
            const bool twelveHours = pattern.contains(QLatin1String("AM/PM"), Qt::CaseInsensitive);
            int hour = time.hour();
            // An AM/PM anywhere in the pattern, even after the hour, switches to the 12-hour
            // clock: 0 and 12 are written as 12, and 13 as 1.
            if (twelveHours)
                hour = hour % 12 == 0 ? 12 : hour % 12;
            out += n >= 2 ? twoDigits(hour) : QString::number(hour);
            afterHour = true;
            i += n;
        } else if (c == u'm' || c == u'n') {
            const qsizetype n = runLength();
            const bool minutes = c == u'n' || afterHour || secondsFollow(i + n);
            const int part = minutes ? time.minute() : date.month();
            out += n >= 2 ? twoDigits(part) : QString::number(part);
            afterHour = false;
            i += n;
        } else if (c == u's') {
            const qsizetype n = runLength();
            out += n >= 2 ? twoDigits(time.second()) : QString::number(time.second());
            i += n;
        } else if (pattern[i] == u'/') {
            out += regionalSettings().dateSeparator();
            ++i;
        } else {
            out += pattern[i];
            ++i;
        }
    }
    return out;
}

} // namespace

QString Format(double value, const QString& pattern)
{
    const RegionalSettings& regional = regionalSettings();
    const NumberPattern p = parseNumberPattern(pattern);
    // Rounding works on at most 15 decimal digits, so 2.675 under "0.00" becomes 2.68 although the
    // double lies slightly below it.
    const detail::DecimalDigits rounded = detail::roundedTo(detail::decimalDigits(value), p.maxDecimals);

    QByteArray integer = rounded.integerDigits();
    // Zeros are added before grouping, so they are grouped like other digits. A whole part of zero
    // is empty up to here and stays so when the pattern asks for no digit.
    if (integer.size() < p.minIntegerDigits)
        integer.prepend(QByteArray(p.minIntegerDigits - integer.size(), '0'));
    QByteArray fraction = rounded.fractionDigits(p.maxDecimals);
    // For 1.5 under "0.0#" the fraction "50" loses its zero and stops at the one required digit.
    while (fraction.size() > p.minDecimals && fraction.endsWith('0'))
        fraction.chop(1);

    QString text = p.prefix;
    // Rounding to zero keeps the negative flag, so -0.001 under "0.00" needs the second test to
    // lose its sign.
    if (rounded.negative && !rounded.isZero())
        text += QLatin1Char('-');
    text += p.grouping ? grouped(integer, regional.thousandsSeparator) : QString::fromLatin1(integer);
    if (p.hasPoint)
        text += regional.decimalSeparator + QString::fromLatin1(fraction);
    return text + p.suffix;
}

QString Format(const QString& text, const QString& pattern)
{
    if (const auto value = parseNumber(text))
        return Format(*value, pattern);
    return text;
}

namespace {

// The day serial of a day and a time of day, as dateSerial gives it for a date and time.
double serialOf(QDate date, QTime time)
{
    const double days = dateSerial(date);
    const double fraction = time.msecsSinceStartOfDay() / 86400000.0;
    // The fraction moves away from zero on both sides: 6:00 is 0.25, so day 2 gives 2.25 and day
    // -2 gives -2.25.
    return days >= 0 ? days + fraction : days - fraction;
}

// A day and a time of day formatted apart: neither needs the local time zone's rules, which a
// date-and-time value looks up when it is made.
QString formatDayAndTime(QDate date, QTime time, const QString& pattern)
{
    // Trimmed for comparing names only; the other patterns are used as given, so their outer
    // blanks are written.
    const QString named = pattern.trimmed();
    if (named.compare(QLatin1String("Short Date"), Qt::CaseInsensitive) == 0)
        return shortDateText(date);
    if (named.compare(QLatin1String("Long Time"), Qt::CaseInsensitive) == 0)
        return longTimeText(time);
    if (named.compare(QLatin1String("Short Time"), Qt::CaseInsensitive) == 0)
        return QLocale::c().toString(time, QStringLiteral("HH:mm"));
    if (named.compare(QLatin1String("General Date"), Qt::CaseInsensitive) == 0)
        return CStr(date, time);
    // Must come before formatDateParts, which would copy "####" out as literal characters.
    if (isNumberPattern(pattern))
        return Format(serialOf(date, time), pattern);
    return formatDateParts(date, time, pattern);
}

} // namespace

QString Format(const QDateTime& value, const QString& pattern)
{
    return formatDayAndTime(value.date(), value.time(), pattern);
}

QString Format(QDate value, const QString& pattern)
{
    // Midnight stands for the missing time, so "General Date" writes the date alone and "Short
    // Time" writes 00:00.
    return formatDayAndTime(value, QTime(0, 0), pattern);
}

} // namespace basic
