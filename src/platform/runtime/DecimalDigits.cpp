/*
 * Breaks a double into decimal digits and a point position, so that rounding and layout work on
 * the digits as people read them and not on binary fractions. decimalDigits makes the value,
 * roundedTo shortens it, and the two member functions cut it into the text before and after the
 * point.
 */
#include "platform/runtime/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace basic::detail {

DecimalDigits decimalDigits(double value, int significantDigits)
{
    DecimalDigits result;
    // Zero, infinities and NaN share the empty digit string, without a sign.
    if (value == 0 || !std::isfinite(value))
        return result;
    result.negative = value < 0;
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                         std::chars_format::scientific, significantDigits - 1);
    const QByteArray text(buffer, ec == std::errc() ? static_cast<int>(end - buffer) : 0);
    const int e = text.indexOf('e');
    if (e < 0)
        return result;
    QByteArray digits = text.left(e);
    digits.replace(".", "");
    while (digits.endsWith('0'))
        digits.chop(1);
    result.digits = digits;
    // Scientific form has one digit before the point and this form has none, hence the added 1:
    // 1234.5 is 1.2345e+03, stored as "12345" with position 4.
    result.pointPosition = std::atoi(text.constData() + e + 1) + 1;
    return result;
}

DecimalDigits roundedTo(DecimalDigits number, int decimals)
{
    // The number of leading digits that survive: 2.675 to two places is "2675" at position 1, so 3
    // are kept, and the 5 behind them rounds it to "268".
    const int keep = number.pointPosition + decimals;
    if (number.isZero() || keep >= number.digits.size())
        return number;
    const bool roundUp = number.digits.at(std::max(keep, 0)) >= '5' && keep >= 0;
    // Nothing is kept. At 0 the first digit decides, so 0.05 to one place becomes 0.1; below 0 the
    // value is under a tenth of the last place and drops to zero. The sign stays, so callers test
    // isZero before writing it.
    if (keep <= 0) {
        if (!roundUp) {
            number.digits.clear();
            number.pointPosition = 0;
            return number;
        }
        number.digits = "1";
        number.pointPosition = 1 - decimals;
        return number;
    }
    number.digits.truncate(keep);
    if (roundUp) {
        int i = keep - 1;
        // Nines turn to zeros while the carry moves left: 9.996 to two places goes from "999" to
        // "1000" and the point moves one place, giving 10.
        while (i >= 0 && number.digits[i] == '9')
            number.digits[i--] = '0';
        if (i >= 0) {
            ++number.digits[i];
        } else {
            number.digits.prepend('1');
            ++number.pointPosition;
        }
    }
    while (number.digits.endsWith('0'))
        number.digits.chop(1);
    if (number.digits.isEmpty())
        number.pointPosition = 0;
    return number;
}

QByteArray DecimalDigits::integerDigits() const
{
    if (pointPosition <= 0)
        return {};
    QByteArray result = digits.left(pointPosition);
    result.append(QByteArray(pointPosition - result.size(), '0'));
    return result;
}

QByteArray DecimalDigits::fractionDigits(int count) const
{
    QByteArray result;
    for (int i = 0; i < count; ++i) {
        // A negative index stands for a zero between the point and the first digit: 0.05 is "5" at
        // position -1, so two places give "05".
        const int index = pointPosition + i;
        result.append(index >= 0 && index < digits.size() ? digits.at(index) : '0');
    }
    return result;
}

} // namespace basic::detail
