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

// The local time of the system clock's current second. Turning a moment into local time
// consults the time zone (the system looks at its zone file each time), so that is done once
// for each second the clock shows and the answer is kept for the calls within it; a change of
// the time zone shows from the next second.
QDateTime systemNow()
{
    struct Second {
        qint64 sinceEpoch = 0;
        QDateTime local;
    };
    thread_local Second last;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now != last.sinceEpoch || !last.local.isValid()) {
        last.local = QDateTime::fromSecsSinceEpoch(now, Qt::LocalTime);
        last.sinceEpoch = now;
    }
    return last.local;
}

} // namespace

QDateTime Now()
{
    return fixedMoment() ? *fixedMoment() : systemNow();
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
