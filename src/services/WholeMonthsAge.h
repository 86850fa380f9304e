#pragma once

#include <QString>
#include <optional>

// The age text of the record windows that count whole months (the cardiology and pathology
// windows' `YHYaş`), from the birth information in `dogumbilgisi` at the date in
// `hesaptarihi`, both set by the caller. The birth text is read by the card's one birth reader
// (services/BirthEntry.h):
//  - a year alone: the year of the date minus it, a bare number ("46"); empty for a year after
//    the date;
//  - a date: counted in whole months M (one born on the 20th is a month older from the 20th
//    on, from a shorter month's last day) and days D: below 24 months "M Ay " and "D Gün",
//    either part left out when 0 (`newborn` when both are), up to 215 months "Y Yaş R Ay "
//    (the month group left out when R is 0), from 216 months "Y Yaş". `yasay` takes M.
//    A birth after the date gives the empty text.
// A birth text that is neither a date nor a year, or a date that is none: no age.
std::optional<QString> wholeMonthsAge(const QString& newborn);
