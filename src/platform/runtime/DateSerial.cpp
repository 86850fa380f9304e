/*
 * Converts dates to day serials and back; the sign belongs to the day count, and the time fraction
 * extends away from zero on both sides.
 */
#include "platform/runtime/DateSerial.h"

#include <cmath>

namespace basic {
namespace {

constexpr qint64 kMillisecondsPerDay = 24LL * 60 * 60 * 1000;

} // namespace

QDate dayZero()
{
    return QDate(1899, 12, 30);
}

double dateSerial(const QDateTime& value)
{
    const double days = static_cast<double>(dayZero().daysTo(value.date()));
    const double fraction = value.time().msecsSinceStartOfDay() / static_cast<double>(kMillisecondsPerDay);
    return days >= 0 ? days + fraction : days - fraction;
}

double dateSerial(QDate value)
{
    return static_cast<double>(dayZero().daysTo(value));
}

QDateTime dateFromSerial(double serial)
{
    double days = std::trunc(serial);
    qint64 milliseconds = std::llround(std::fabs(serial - days) * kMillisecondsPerDay);
    // Rounding can reach a full day, which a QTime cannot hold: 1.9999999999 rounds to 86400000 ms
    // and becomes day 2 at midnight.
    if (milliseconds >= kMillisecondsPerDay) {
        milliseconds -= kMillisecondsPerDay;
        days += serial < 0 ? -1 : 1;
    }
    return QDateTime(dayZero().addDays(static_cast<qint64>(days)),
                     QTime::fromMSecsSinceStartOfDay(static_cast<int>(milliseconds)));
}

} // namespace basic
