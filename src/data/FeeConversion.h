#pragma once

#include <QString>

// Fees and lens prices stored before the currency change are amounts in old lira, a million
// times the new lira. Their conversion.

// Whether a stored fee is an old-lira amount: a number in the regional format that is at
// least 1,000,000 both as the regional number and as the number the text begins with (read
// with "." as the decimal point). Current fees never reach a million, so "15000,00" is not
// old; "15.000.000" begins with 15 and is left as it is; empty text and letters are no number.
bool isOldFee(const QString& fee);

// The old amount in new lira: the regional number divided by 1,000,000 in the form "0.00".
QString newFee(const QString& oldFee);

// Converts `ucretmetni` and every old amount of the fees and lens prices of the main
// database, in one transaction over all the tables, so a failure leaves every value as it
// was (and `ucretmetni` too) and says so (DataFeedback's error report). A second run finds
// nothing to convert.
// Returns whether the conversion was stored.
bool ucretleridonustur();

// A record window's part, for the value in `ucretmetni` that it is loading: when the value
// is old (and written without "."), asks whether to convert the old fees (DataFeedback's
// Yes/No question) and, on Yes, converts them. Afterwards `ucretmetni` holds the text to show.
void offerFeeConversion();
