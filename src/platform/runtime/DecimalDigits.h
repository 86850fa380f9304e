#pragma once

#include <QByteArray>

// The decimal digits of a number as the runtime writes it: at most 15 significant digits,
// so that the last bits of a binary fraction (2.675 held as 2.67499999...) never show.
namespace basic::detail {

struct DecimalDigits {
    bool negative = false;
    QByteArray digits;     // significant digits without leading or trailing zeros; empty for 0
    int pointPosition = 0; // the value is 0.<digits> times 10 to this power

    bool isZero() const { return digits.isEmpty(); }
    // The digits before the decimal point ("" when there are none).
    QByteArray integerDigits() const;
    // Exactly `count` digits after the decimal point.
    QByteArray fractionDigits(int count) const;
};

DecimalDigits decimalDigits(double value, int significantDigits = 15);

// Rounds to `decimals` places after the point, a half away from zero.
DecimalDigits roundedTo(DecimalDigits number, int decimals);

} // namespace basic::detail
