#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

// The one reader of numbers typed by users (fees, heights and weights, laboratory results and
// limits, the criteria of the searches), read as the user meant them under any regional
// setting. A text in the regional form is read with its grouping ("1.250,75" under Turkish
// settings, "1,250.75" under English ones): the regional thousands separator between groups
// of three, the first of one to three digits and never a lone "0", then the regional decimal
// separator once. The other separator standing alone is a decimal point ("38.5" and "38,5"
// are the same), and so is the regional thousands separator standing once where it groups
// nothing ("0.500" under Turkish settings is a half, "0,005" under English ones five
// thousandths). A text that fits no form ("12,5.3", "1,2,3,4", "1.2345.678") is no number.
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

// The most digits before the decimal separator of an amount of money the program keeps (in
// whole kuruş, a 64-bit count): a longer amount is none.
inline constexpr int amountWholeDigits = 15;

// Whether the text holds an amount of money the program can keep: a number as typedDecimal
// reads it, of at most amountWholeDigits digits before its fraction.
bool holdsKeptAmount(const QString& text);

// The number a text begins with, read by the same rule: an optional sign, digits and the
// separators after them, up to the first other character ("38,5 C" is 38.5, "120/80" is
// 120). None when the text does not begin with a number.
std::optional<double> readLeadingTypedNumber(const QString& text);
