#include "platform/clock/Clock.h"

#include <gtest/gtest.h>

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

} // namespace
