#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

// Dates written as and read from text in the regional settings.
namespace basic {

// The date in the regional short date form ("15.03.2005" under Turkish settings).
QString shortDateText(QDate date);
// The time in the regional long time form ("09:30:00" under Turkish settings).
QString longTimeText(QTime time);

// The default text of a date value: the short date, followed by a blank and the long time
// when the value has a time of day; the time alone for a time on day 0 (30 December 1899).
QString CStr(const QDateTime& value);
// The same of a day and a time of day given apart.
QString CStr(QDate date, QTime time);

// Reads a date, a date and a time, or a time alone. The day, month and year stand in the
// order of the regional short date pattern, separated by ".", "/", "-" or a blank; a year
// of four digits may also come first (2005-03-15). Parts separated by dots alone are day,
// month and year in every regional setting (15.03.1961), as dates are written with dots. A
// year below 100 is counted from 1930 to 2029. A time is hours and minutes with optional
// seconds, separated by ":", with an optional AM or PM; a time alone falls on day 0.
// Surrounding blanks are ignored.
std::optional<QDateTime> parseDate(const QString& text);
bool IsDate(const QString& text);
// As parseDate; throws RuntimeError(TypeMismatch) when the text is no date.
QDateTime CDate(const QString& text);
// The day of a text without a time of day, read as parseDate reads it; nothing for a text
// with a time. A day alone needs none of the local time zone's rules, which a date-and-time
// value looks up (and which leave its midnight on the same day).
std::optional<QDate> parseDay(const QString& text);
// CDate(text).date(); a text without a time is read as a day alone.
QDate dateOfText(const QString& text);

// The one reader of what a user types into a date box: every form parseDay reads, or the
// digits alone in the regional order of day, month and year, two digits for the day and the
// month and two or four for the year ("15112025" and "151125" are 15 November 2025 under
// Turkish settings, "11152025" under English ones). Nothing for any other text: a day or a
// month that does not exist is no date, never moved on to another one.
std::optional<QDate> parseTypedDay(const QString& text);
// The same for a time box: hours and minutes with ":" or "." between them ("14:30", "9.05"),
// seconds after a second separator, or the digits alone, the last two being the minutes
// ("1430", "930"); hours alone ("14") are the full hour. Surrounding blanks are ignored.
std::optional<QTime> parseTypedTime(const QString& text);

} // namespace basic
