#include "pregnancy/PregnancyDates.h"

namespace pregnancy {

namespace {
constexpr int gestationDays = 280;
constexpr int longestPregnancyDays = 330;
} // namespace

QDate expectedDelivery(QDate lastPeriod)
{
    return lastPeriod.addDays(gestationDays);
}

int gestationalWeek(QDate lastPeriod, QDate day)
{
    // Integer division truncates toward zero, as the week of a day before the period does.
    return static_cast<int>(lastPeriod.daysTo(day) / 7);
}

bool deliveryStillExpected(QDate lastPeriod, QDate recordDate)
{
    return lastPeriod.daysTo(recordDate) <= longestPregnancyDays;
}

bool rhWarning(const QString& ownGroup, const QString& partnerGroup)
{
    return ownGroup.contains(QLatin1Char('-')) && partnerGroup.contains(QLatin1Char('+'));
}

} // namespace pregnancy
