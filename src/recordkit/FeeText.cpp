/*
 * Rewrites a typed fee with two decimals; at a `fieldSize` of 5, "150" stays, since "150,00" needs
 * six characters.
 */
#include "recordkit/FeeText.h"

#include "platform/runtime/Format.h"

QString feeText(const QString& typed, int fieldSize)
{
    const std::optional<double> amount = readTypedNumber(typed);
    if (!amount)
        return typed;
    const QString written = basic::Format(*amount, QStringLiteral("0.00"));
    return fieldSize > 0 && written.size() > fieldSize ? typed : written;
}
