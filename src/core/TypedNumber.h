#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

// The one reader of numbers typed by users (fees, heights and weights, laboratory results and
// limits, the criteria of the searches), read as the user meant them under any regional
// setting: "12,5" and "12.5" are both twelve and a half. One separator standing once is the
// decimal point, unless it is the regional thousands separator followed by exactly three
// digits ("1.250" under Turkish settings is one thousand two hundred and fifty); a separator
// standing more than once groups thousands, and only as the regional thousands separator in
// groups of three ("1.250.000" under Turkish settings; "1,250,50" is no number). A text with
// both separators ("1.250,50", "12,5.3") is no number: which of them is the decimal point is
// not sure, and reading it wrong books an amount a hundred times too high.
//
// The number a typed text holds: an optional sign, digits, and "," or "." as above,
// surrounded by blanks at most; a decimal point needs a digit after it. None for any other
// text ("5,", "1e309", "12 mg", "<5", the empty text) and for a number beyond the range of a
// double.
std::optional<double> readTypedNumber(const QString& text);
// The same for a text as stored (UTF-8), read without making a text when it is digits alone.
std::optional<double> readTypedNumber(QByteArrayView utf8);

// The same number as plain decimal text, for amounts kept exactly: "-" when negative, the
// digits, and "." before the fraction when it has one ("1.250.000" under Turkish settings
// is "1250000", "12,5" is "12.5"). None where readTypedNumber reads none, but for the range of a double.
std::optional<QString> typedDecimal(const QString& text);

// The number a text begins with, read by the same rule: an optional sign, digits and the
// separators after them, up to the first other character ("38,5 C" is 38.5, "120/80" is
// 120). None when the text does not begin with a number.
std::optional<double> readLeadingTypedNumber(const QString& text);
