#pragma once

#include <QString>

// The age text of the cardiology windows at the examination date, from the birth information
// in `dogumbilgisi` and the date in `hesaptarihi`, both set by the caller. The birth text is
// read by the card's one birth reader (services/BirthEntry.h):
//  - a year alone: the examination year minus it, a bare number ("46");
//  - a date: counted in whole months M (one born on the 20th is a month older from the 20th
//    on, from a shorter month's last day) and days D: below 24 months "M Ay D Gün" (either part
//    left out when 0; "Yenidoğan" when both are), up to 215 months "Y Yaş R Ay " (the month
//    group left out when R is 0), from 216 months "Y Yaş". `yasay` takes M.
// A birth text that is neither, or a birth after the date, gives no age: the empty text.
QString YHYaş();
