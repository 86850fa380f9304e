#include "platform/print/Surface.h"
#include "platform/runtime/RegionalSettings.h"

#include <cmath>

namespace printing {
namespace {

// Basic prints a number with a blank (or the minus sign) before it and a blank after it.
QString basicNumber(const QString& digits, bool negative)
{
    return (negative ? QString() : QStringLiteral(" ")) + digits + QLatin1Char(' ');
}

// A double as Basic prints it: up to 15 significant digits, the regional decimal separator,
// no zero before it (".5", ",5" under Turkish settings), an upper-case exponent for very
// large and very small numbers.
QString doubleDigits(double number)
{
    if (std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 1e15)
        return QString::number(static_cast<long long>(number));
    QString text = QString::number(number, 'g', 15);
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    text.replace(QLatin1Char('.'), basic::regionalSettings().decimalSeparator);
    return text;
}

} // namespace

PrintItem::PrintItem(int number) : text_(basicNumber(QString::number(number), number < 0)) {}

PrintItem::PrintItem(long long number) : text_(basicNumber(QString::number(number), number < 0)) {}

PrintItem::PrintItem(double number)
    : text_(basicNumber(doubleDigits(number), std::signbit(number) && number != 0))
{
}

} // namespace printing
