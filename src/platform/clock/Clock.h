#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// The date and time as the whole program sees them: the system clock to the second, or a
// fixed moment set by a test.
namespace basic {

QDateTime Now();
QDate Date(); // today
QTime Time(); // the time of day

// Fixes the clock at `moment` (to the second) until resetClock.
void setClockForTest(const QDateTime& moment);
void resetClock();

} // namespace basic
