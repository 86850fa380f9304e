/*
 * Converts amounts between text and whole kuruş using integers alone. Reading leaves the different
 * ways of typing a number to typedDecimal and then works on its digits.
 */
#include "accounts/Amounts.h"

#include "platform/runtime/RegionalSettings.h"
#include "core/TypedNumber.h"

namespace accounts {

std::optional<Kurus> readAmount(const QString& text)
{
    const std::optional<QString> plain = typedDecimal(text);
    if (!plain)
        return std::nullopt;
    QString digits = *plain;
    const bool negative = digits.startsWith(u'-');
    // The sign is put aside so that rounding works on the size alone: "-0.005" becomes -1, as
    // "0.005" becomes 1.
    if (negative)
        digits.remove(0, 1);
    const qsizetype point = digits.indexOf(u'.');
    const QString whole = point < 0 ? digits : digits.left(point);
    QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    // More digits than a 64-bit count of kuruş holds are no amount of this program.
    if (whole.size() > amountWholeDigits)
        return std::nullopt;
    Kurus units = 0;
    for (const QChar c : whole)
        units = units * 10 + c.digitValue();
    units *= 100;
    // Padding to three digits lets the next lines read fixed places. "12.345" gives 1200 + 34, and
    // the third digit 5 raises it to 1235.
    fraction = fraction.leftJustified(3, u'0');
    units += fraction.at(0).digitValue() * 10 + fraction.at(1).digitValue();
    // The third decimal rounds; a half goes away from zero.
    if (fraction.at(2).digitValue() >= 5)
        units += 1;
    return negative ? -units : units;
}

Kurus amountOrZero(const QString& text)
{
    return readAmount(text).value_or(0);
}

namespace {

QString written(Kurus amount, bool leadingZero)
{
    const bool negative = amount < 0;
    // Negating the lowest 64-bit value would overflow, so 1 is added before negating and again
    // afterwards: -5 gives 4, then 5.
    const quint64 units = negative ? quint64(-(amount + 1)) + 1 : quint64(amount);
    const quint64 whole = units / 100;
    const quint64 cents = units % 100;
    QString text = negative ? QStringLiteral("-") : QString();
    if (whole != 0 || leadingZero)
        text += QString::number(whole);
    text += basic::regionalSettings().decimalSeparator;
    text += QString::number(cents).rightJustified(2, u'0');
    return text;
}

} // namespace

QString amountText(Kurus amount)
{
    return written(amount, true);
}

QString feeBoxText(Kurus amount)
{
    return written(amount, false);
}

} // namespace accounts
