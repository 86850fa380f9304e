#pragma once

#include <QString>
#include <optional>

// Fees are texts of the record tables, written with two decimals ("150,00" under Turkish
// regional settings). What the user types is read as he meant it under either regional
// setting: "12,5" and "12.5" are both twelve and a half. One separator standing once is the
// decimal point, unless it is the regional thousands separator followed by exactly three
// digits ("1.250" under Turkish settings is one thousand two hundred and fifty); a separator
// standing more than once groups thousands; with both, the later one is the decimal point.

// The number a typed text holds as plain decimal text: "-" when negative, the digits, and
// "." before the fraction when it has one ("1.250,5" under Turkish settings is "1250.5").
// None for any other text.
std::optional<QString> typedDecimal(const QString& text);

// The number a typed text holds: an optional sign, digits, and "," or "." as above,
// surrounded by blanks at most. None for any other text.
std::optional<double> readTypedNumber(const QString& text);

// The fee as stored: a typed number in the form "0.00" with the regional decimal separator,
// rounded; an empty text stays empty, and any other text stays as typed, as does a number
// whose two-decimal form would not fit `fieldSize` characters (0: no limit).
QString feeText(const QString& typed, int fieldSize = 0);
