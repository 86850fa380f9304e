#pragma once

#include <QDate>
#include <QDateTime>

// Dates as day serials: whole days counted from 30 December 1899 (day 0), the time of day
// as the fraction of a day. 1 January 2000 is 36526; 18 May 1927 is 10000. Days before
// day 0 count negative and keep a positive time fraction after the sign: -1.25 is
// 29 December 1899 at 06:00.
namespace basic {

// Day 0 of the serials, 30 December 1899; a time of day alone is stored on it.
QDate dayZero();

double dateSerial(const QDateTime& value);
double dateSerial(QDate value);
// The date and time of a serial, to the millisecond.
QDateTime dateFromSerial(double serial);

} // namespace basic
