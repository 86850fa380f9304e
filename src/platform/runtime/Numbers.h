#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Numbers read from and written as text the way the Basic runtime does it.
namespace basic {

// The number a text begins with, "." being the only decimal point: blanks, tabs and line
// feeds are skipped wherever they stand; an optional sign, digits, one "." and an exponent
// (E or D) are read; reading stops at the first other character. A text that does not
// begin with a number gives 0, so "12,5" gives 12 and "120/80" gives 120.
// Throws RuntimeError(Overflow) for a number beyond the range of a double.
double Val(const QString& text);

// Reads a whole text as a number in the regional format: surrounding blanks, an optional
// sign, digits with thousands separators, one decimal separator and an exponent. The empty
// text and a text of blanks are no number. Under Turkish settings "12.500,5" is 12500.5.
std::optional<double> parseNumber(const QString& text);
bool IsNumeric(const QString& text);
// As parseNumber; throws RuntimeError(TypeMismatch) when the text is not a number.
double CDbl(const QString& text);

// Whole numbers, rounding a half to the even neighbour (2.5 gives 2, 3.5 gives 4).
// Throw RuntimeError(Overflow) outside the type's range, and for a text that is not a
// number RuntimeError(TypeMismatch).
qint16 CInt(double value);
qint16 CInt(const QString& text);
qint32 CLng(double value);
qint32 CLng(const QString& text);

// The number's ordinary text in the regional format: up to 15 significant digits, the
// regional decimal separator, no thousands separators, a zero before the separator below 1
// ("0,5"), "-" for a negative number; very large and very small numbers as "1,5E+20".
QString CStr(double value);
// The same for a single-precision number: up to 7 significant digits.
QString CStrSingle(double value);

// The number as Str writes it: "." as the decimal point whatever the regional settings,
// a leading blank in the place of the sign for 0 and above, no zero before the point
// (" 20", "-3", " .5").
QString Str(double value);

} // namespace basic
