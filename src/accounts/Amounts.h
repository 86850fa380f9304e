#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Amounts of money are kept and summed in whole kuruş (hundredths), never in binary floating
// point. They are stored as texts ("150,00" under Turkish regional settings), read with either
// decimal separator and written in the regional format.
namespace accounts {

using Kurus = qint64;

// The amount a text holds, rounded to whole kuruş (a half away from zero): either decimal
// separator, thousands grouped or not, a sign in front. None for a text that holds no number.
std::optional<Kurus> readAmount(const QString& text);
// A stored amount: Null or a text that is no number counts as 0.
Kurus amountOrZero(const QString& text);

// "0.00": at least one digit before the regional decimal separator, two after it, no grouping.
QString amountText(Kurus amount);
// "###.00", the fee box's form: as "0.00" but with no digit before the separator below one
// (",50" for a half under Turkish settings).
QString feeBoxText(Kurus amount);

} // namespace accounts
