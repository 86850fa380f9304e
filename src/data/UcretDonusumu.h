#pragma once

#include <QString>

// Fees and lens prices stored before the currency change are amounts in old lira, a million
// times the new lira. Their conversion.
//
// An old amount is a text written as "0.00" under whichever regional settings were in force
// when it was stored: digits, then "," or "." and its decimals (or digits alone). It is read
// so that its decimals are decimals under either separator, and it is old when its whole part
// is at least 1,000,000: current fees never reach a million, so "15000,00" is not old.

enum class FeeReading {
    Current,       // not an old amount: current fees, empty text, letters, negative numbers
    Old,           // an old amount in the form above: converted
    Unconvertible, // a number of at least a million in another form ("1E300", "15.000.000"):
                   // left as it is and named to the user
};

FeeReading readFee(const QString& stored);

// Whether a stored fee is an old amount (readFee gives Old).
bool eskiucretmi(const QString& ucret);

// An old amount in new lira: divided by 1,000,000 and written in the form "0.00" with the
// regional decimal separator, rounded to the nearest hundredth (a half away from zero).
QString yeniucret(const QString& eskiUcret);

// Converts `ucretmetni` and every old amount of the fees and lens prices of the main
// database, in one transaction over all the tables, so a failure of the file leaves every
// value as it was (and `ucretmetni` too) and says so. A value the conversion cannot convert,
// or that the table refuses, is left as it was and named in a message after the others are
// converted. A second run finds nothing to convert. Returns whether the conversion was stored.
bool ucretleridonustur();

// A record window's part, for the value in `ucretmetni` that it is loading: when the value
// is old, asks whether to convert the old fees and, on Yes, converts them. Afterwards
// `ucretmetni` holds the text to show.
void eskiucretlerisor();
