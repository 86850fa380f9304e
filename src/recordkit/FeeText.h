#pragma once

#include "core/TypedNumber.h"

#include <QString>

// Fees are texts of the record tables, written with two decimals ("150,00" under Turkish
// regional settings). What the user types is read by the one reader of typed numbers.

// The fee as stored: a typed number in the form "0.00" with the regional decimal separator,
// rounded; an empty text stays empty, and any other text stays as typed, as does a number
// whose two-decimal form would not fit `fieldSize` characters (0: no limit).
QString feeText(const QString& typed, int fieldSize = 0);
