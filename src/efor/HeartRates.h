#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The two heart-rate figures of an exercise test: the target heart rate (220 minus the
// patient's age in years at the test) and the ratio of that target to the rate reached.
namespace efor {

// 220 minus the years from the year of birth to the year of the test; the month and day of a
// birth date play no part. The birth is the card's entry, read by the program's one reader of
// it (a date or a four-digit year); none when it is neither.
std::optional<int> targetHeartRate(const QString& birthEntry, QDate testDate);

// The target divided by the rate reached, both read as numbers in the regional format, in the
// ordinary regional form cut to its first five characters ("1,185" for 166 over 140 under
// Turkish settings). None when either is no number or the rate reached is 0.
std::optional<QString> heartRateRatio(const QString& target, const QString& reached);

} // namespace efor
