#pragma once

// The age in whole months of the birth date in `dogumbilgisi` at the date in `hesaptarihi`,
// both set by the caller; it chooses the growth reference tables and charts. The calendar
// months between the two dates, one less when the day of the month is not yet reached (born
// on 31 January, a month old on 1 March); negative for a date before the birth. Changes no
// program-wide variable.
// Throws basic::RuntimeError(TypeMismatch) when the birth text is no date (a year alone
// included) or `hesaptarihi` is no date.
int aylar();

class QDate;

// The same for two dates.
int wholeMonthsOfAge(const QDate& birth, const QDate& day);
