/*
 * Reads and writes dates and times as text in the order and patterns of the regional settings.
 * Reading runs through parseDate, which splits off a time of day at its colon and hands the pieces
 * to parseTimePart and parseDatePart; parseDay goes straight to the date piece, and the typed
 * readers add forms made of bare digits. A text that does not fit travels upwards as an empty
 * optional until CDate turns it into an exception. Writing goes through CStr, which leaves out the
 * part of the value that carries nothing.
 */
#include "platform/runtime/DateText.h"

#include "platform/runtime/DateSerial.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/runtime/RuntimeError.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace basic {
namespace {

// The number of digits decides, not the value alone: "29" gives 2029 and "30" gives 1930, while
// "0029" stays 29 and is refused later by the callers' check for years below 100.
int windowedYear(QStringView digits)
{
    const int year = digits.toInt();
    if (digits.size() > 2 || year >= 100)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

// The positions of day, month and year in the regional short date pattern.
struct DateOrder {
    int day = 0;
    int month = 1;
    int year = 2;
};

DateOrder regionalOrder()
{
    // A part's rank is the number of the other letters that stand before it in the pattern.
    // "M/d/yyyy" has M at 0, d at 2 and y at 4, which gives month 0, day 1 and year 2. The ranks
    // serve as array indexes.
    const QString pattern = regionalSettings().shortDatePattern;
    const qsizetype d = pattern.indexOf(QLatin1Char('d'));
    const qsizetype m = pattern.indexOf(QLatin1Char('M'));
    const qsizetype y = pattern.indexOf(QLatin1Char('y'));
    auto rank = [&](qsizetype position) { return int(d < position) + int(m < position) + int(y < position); };
    return {rank(d), rank(m), rank(y)};
}

bool isDateSeparator(QChar c)
{
    return c == u'.' || c == u'/' || c == u' ' || c == u'-';
}

// Splits "n sep n sep n" (one to four digits, one or two, one to four; a separator is one
// of ". / -" or a blank). Dates are read on every load of a card, so this is a plain scan.
std::optional<std::array<QStringView, 3>> dateParts(QStringView text)
{
    // A year of four digits fits at either end but not in the middle.
    constexpr qsizetype longest[3] = {4, 2, 4};
    std::array<QStringView, 3> parts;
    qsizetype at = 0;
    for (int part = 0; part < 3; ++part) {
        if (part > 0) {
            if (at >= text.size() || !isDateSeparator(text[at]))
                return std::nullopt;
            ++at;
        }
        const qsizetype start = at;
        while (at < text.size() && text[at].isDigit())
            ++at;
        // An empty part fails here, so two separators in a row ("15..2005") are refused.
        if (at == start || at - start > longest[part])
            return std::nullopt;
        parts[size_t(part)] = text.sliced(start, at - start);
    }
    if (at != text.size())
        return std::nullopt;
    // The parts are views into the caller's text and are valid only as long as that text is.
    return parts;
}

std::optional<QDate> parseDatePart(const QString& text)
{
    const std::optional<std::array<QStringView, 3>> found = dateParts(text);
    if (!found)
        return std::nullopt;
    // The views point into text itself, and dateParts has matched a separator just before parts 1
    // and 2, so reading index -1 of those two stays inside the string. Part 0 has no such
    // character.
    const std::array<QStringView, 3>& parts = *found;
    QDate date;
    // Dots between all three parts write day, month and year in every regional setting.
    const bool dotted = parts[1].data()[-1] == u'.' && parts[2].data()[-1] == u'.';
    // Three or four digits in front can only be a year, so the regional order is not asked and no
    // century is added.
    if (parts[0].size() >= 3) {
        date = QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
    } else {
        const DateOrder order = dotted ? DateOrder{} : regionalOrder();
        // With a year-first setting, "15-03-2005" would put 2005 in the day's place; the length
        // check refuses it before toInt.
        if (parts[size_t(order.day)].size() > 2 || parts[size_t(order.month)].size() > 2)
            return std::nullopt;
        date = QDate(windowedYear(parts[size_t(order.year)]), parts[size_t(order.month)].toInt(),
                     parts[size_t(order.day)].toInt());
    }
    if (!date.isValid() || date.year() < 100)
        return std::nullopt;
    return date;
}

std::optional<QTime> parseTimePart(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*(AM|PM|A|P)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    int hour = match.captured(1).toInt();
    const QString meridiem = match.captured(4).toUpper();
    if (!meridiem.isEmpty()) {
        // With AM or PM the hour must be 1 to 12. The remainder turns 12 into 0 before the half
        // day is added, so 12 AM is 0, 12 PM is 12 and 3 PM is 15.
        if (hour < 1 || hour > 12)
            return std::nullopt;
        hour = hour % 12 + (meridiem.startsWith(QLatin1Char('P')) ? 12 : 0);
    }
    // Seconds that were not written leave capture 3 empty, which toInt reads as 0. An hour of 24
    // or a minute of 60 makes the QTime invalid.
    const QTime time(hour, match.captured(2).toInt(), match.captured(3).toInt());
    if (!time.isValid())
        return std::nullopt;
    return time;
}

} // namespace

QString shortDateText(QDate date)
{
    // The C locale keeps the system's language out of the text; the regional part is the pattern
    // alone, in Qt's letters, where M is the month and m the minute.
    return QLocale::c().toString(date, regionalSettings().shortDatePattern);
}

QString longTimeText(QTime time)
{
    return QLocale::c().toString(time, regionalSettings().longTimePattern);
}

QString CStr(const QDateTime& value)
{
    return CStr(value.date(), value.time());
}

QString CStr(QDate date, QTime time)
{
    // Midnight counts as no time, so a value at 00:00:00 is written as its date alone, even on day
    // 0.
    const bool hasTime = time.isValid() && time.msecsSinceStartOfDay() != 0;
    if (date == dayZero() && hasTime)
        return longTimeText(time);
    if (!hasTime)
        return shortDateText(date);
    return shortDateText(date) + QLatin1Char(' ') + longTimeText(time);
}

std::optional<QDateTime> parseDate(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (trimmed.contains(QLatin1Char(':'))) {
        // The time is the last blank-separated run that holds the colon, with its AM or PM.
        static const QRegularExpression split(
            QStringLiteral("^(.*?)\\s*(\\d{1,2}:\\d{1,2}(?::\\d{1,2})?(?:\\s*(?:AM|PM|A|P))?)$"),
            QRegularExpression::CaseInsensitiveOption);
        // The first group is lazy so that it gives up as much as it can to the time: "15.03.2005
        // 19:30" splits into "15.03.2005" and "19:30". A greedy group would keep the 1 and leave
        // "9:30".
        const QRegularExpressionMatch match = split.match(trimmed);
        if (!match.hasMatch())
            return std::nullopt;
        const std::optional<QTime> time = parseTimePart(match.captured(2));
        if (!time)
            return std::nullopt;
        if (match.captured(1).isEmpty())
            return QDateTime(dayZero(), *time);
        const std::optional<QDate> date = parseDatePart(match.captured(1));
        if (!date)
            return std::nullopt;
        return QDateTime(*date, *time);
    }
    const std::optional<QDate> date = parseDatePart(trimmed);
    if (!date)
        return std::nullopt;
    return QDateTime(*date, QTime(0, 0));
}

bool IsDate(const QString& text)
{
    return parseDate(text).has_value();
}

QDateTime CDate(const QString& text)
{
    if (const auto value = parseDate(text))
        return *value;
    throw RuntimeError(TypeMismatch, QStringLiteral("Type mismatch: \"%1\" is not a date").arg(text));
}

std::optional<QDate> parseDay(const QString& text)
{
    // No date separator is a colon, so a text that has one is refused without a scan.
    if (text.contains(QLatin1Char(':')))
        return std::nullopt;
    return parseDatePart(text.trimmed());
}

QDate dateOfText(const QString& text)
{
    // The plain day is tried first, which avoids building a date-and-time value. What is left has
    // a time or is no date, and CDate then either reads it or throws.
    if (const std::optional<QDate> date = parseDay(text))
        return *date;
    return CDate(text).date();
}

namespace {

bool allDigits(QStringView text)
{
    // all_of is true for an empty range, so emptiness is tested apart; an empty text then takes
    // the callers' other branch, which refuses it.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Digits alone in the regional order: two for the day, two for the month, two or four for
// the year.
std::optional<QDate> dayOfDigits(QStringView digits)
{
    if (digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    const DateOrder order = regionalOrder();
    // Day and month take two digits each and the year gets the rest. "15112025" in day-month-year
    // order has 8 - 4 = 4 for the year, so the lengths are 2, 2, 4 and the parts 15, 11 and 2025.
    const qsizetype yearLength = digits.size() - 4;
    qsizetype lengths[3] = {2, 2, 2};
    lengths[order.year] = yearLength;
    std::array<QStringView, 3> parts;
    qsizetype at = 0;
    for (int part = 0; part < 3; ++part) {
        parts[size_t(part)] = digits.sliced(at, lengths[part]);
        at += lengths[part];
    }
    const QDate date(windowedYear(parts[size_t(order.year)]), parts[size_t(order.month)].toInt(),
                     parts[size_t(order.day)].toInt());
    if (!date.isValid() || date.year() < 100)
        return std::nullopt;
    return date;
}

} // namespace

std::optional<QDate> parseTypedDay(const QString& text)
{
    const QString trimmed = text.trimmed();
    // parseDay needs separators and dayOfDigits allows none, so no text could be read by both.
    if (allDigits(trimmed))
        return dayOfDigits(trimmed);
    return parseDay(trimmed);
}

std::optional<QTime> parseTypedTime(const QString& text)
{
    const QString trimmed = text.trimmed();
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (allDigits(trimmed)) {
        // Bare digits have no form with seconds; those need separators.
        if (trimmed.size() > 4)
            return std::nullopt;
        if (trimmed.size() <= 2) {
            hour = trimmed.toInt();
        } else {
            // The minutes are cut from the end, so three digits leave one for the hour: "930" is 9
            // and 30.
            hour = trimmed.first(trimmed.size() - 2).toInt();
            minute = trimmed.last(2).toInt();
        }
    } else {
        static const QRegularExpression form(QStringLiteral("^(\\d{1,2})[:.](\\d{1,2})(?:[:.](\\d{1,2}))?$"));
        const QRegularExpressionMatch match = form.match(trimmed);
        if (!match.hasMatch())
            return std::nullopt;
        hour = match.captured(1).toInt();
        minute = match.captured(2).toInt();
        second = match.captured(3).toInt();
    }
    const QTime time(hour, minute, second);
    // The range check for both branches: "24" and "1475" are refused here, not carried over into
    // the next hour or day.
    if (!time.isValid())
        return std::nullopt;
    return time;
}

} // namespace basic
