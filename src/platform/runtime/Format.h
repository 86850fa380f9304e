#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Format: a number or a date written with a pattern, in the regional settings.
namespace basic {

// Number patterns made of "0" (a digit always written), "#" (a digit written only when
// significant), "," between digit places (thousands grouping) and "." (the decimal
// separator), with literal text before and after: "0.00", "####", "#,###", "###,###",
// "#.00", "0". The number is rounded to the pattern's decimals, a half away from zero; the
// regional decimal and thousands separators are written. A whole part of zero is written
// only when the pattern has a "0" before the point ("#,###" writes nothing for 0, "#.00"
// writes ",50" for a half under Turkish settings). A number that rounds to zero is written
// without a sign.
QString Format(double value, const QString& pattern);

// A text that is a number in the regional format is formatted as that number; any other
// text, the empty text included, comes back unchanged.
QString Format(const QString& text, const QString& pattern);

// Date patterns: the named forms "Short Date", "Long Time", "Short Time" (hours and minutes
// on the 24-hour clock) and "General Date" (as CStr), or the parts d, dd, m, mm, yy, yyyy,
// h, hh, n, nn, s, ss and AM/PM, where m and mm after an hour or before seconds are minutes;
// "/" writes the regional date separator, ":" a colon, other characters stand as they are
// and text in double quotes is written as it stands. A number pattern ("####") formats the
// date's day serial, so a date gives its whole day number.
QString Format(const QDateTime& value, const QString& pattern);
QString Format(QDate value, const QString& pattern);

} // namespace basic
