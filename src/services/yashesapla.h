#pragma once

#include <QString>

// The age text of the birth information in `dogumbilgisi` at the date in `hesaptarihi`,
// both set by the caller; changes no program-wide variable.
// The birth text is read as the card's birth entry (BirthEntry.h):
//  - a year (four digits): the year of `hesaptarihi` minus it, a bare number ("46");
//  - a date ("12.05.1980", "1.1.60"): the age counts completed months: one born on the 20th is a
//    month older only from the 20th on (from the month's last day when the month is
//    shorter). Up to 24 completed months, and for a birth after the date, months and days
//    ("5 Ay 12 Gün"); from 144 completed months, the whole years as a bare number ("12");
//    in between, years and months ("3 Yaş 4 Ay"). Unit words are the texts of "Ay", "gun"
//    and "yas".
// Throws basic::RuntimeError(TypeMismatch) when the birth text is neither a year nor a date,
// or `hesaptarihi` is not a date: a failure the caller tells from an age.
QString yashesapla();
