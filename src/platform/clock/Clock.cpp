#include "platform/clock/Clock.h"

#include <optional>

namespace basic {
namespace {

std::optional<QDateTime>& fixedMoment()
{
    static std::optional<QDateTime> moment;
    return moment;
}

// The runtime's dates carry whole seconds.
QDateTime toWholeSeconds(const QDateTime& moment)
{
    const QTime time = moment.time();
    return QDateTime(moment.date(), QTime(time.hour(), time.minute(), time.second()));
}

} // namespace

QDateTime Now()
{
    return fixedMoment() ? *fixedMoment() : toWholeSeconds(QDateTime::currentDateTime());
}

QDate Date()
{
    return Now().date();
}

QTime Time()
{
    return Now().time();
}

void setClockForTest(const QDateTime& moment)
{
    fixedMoment() = toWholeSeconds(moment);
}

void resetClock()
{
    fixedMoment().reset();
}

} // namespace basic
