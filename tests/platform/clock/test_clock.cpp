#include "platform/clock/Clock.h"

#include <QThread>
#include <gtest/gtest.h>
#include <time.h>

namespace {

TEST(Clock, AFixedMomentHoldsForNowDateAndTimeUntilReset)
{
    basic::setClockForTest(QDateTime(QDate(2026, 12, 16), QTime(14, 30, 15, 750)));
    EXPECT_EQ(basic::Now(), QDateTime(QDate(2026, 12, 16), QTime(14, 30, 15)));
    EXPECT_EQ(basic::Date(), QDate(2026, 12, 16));
    EXPECT_EQ(basic::Time(), QTime(14, 30, 15));

    basic::resetClock();
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QDateTime now = basic::Now();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    EXPECT_EQ(now.time().msec(), 0);
}

// The clock works out local time once a second; a new time zone must show by the next second.
TEST(Clock, ANewTimeZoneShowsByTheNextSecond)
{
    const QByteArray zone = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "ZONEA-2");
    tzset();
    basic::Now(); // local time worked out in the first zone

    qputenv("TZ", "ZONEB-9");
    tzset();
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    while (QDateTime::currentSecsSinceEpoch() == second)
        QThread::msleep(10);
    // The local time of the second zone: the same moment as the system clock's.
    EXPECT_LE(qAbs(basic::Now().secsTo(QDateTime::currentDateTime())), 1);

    if (hadZone)
        qputenv("TZ", zone);
    else
        qunsetenv("TZ");
    tzset();
}

} // namespace
