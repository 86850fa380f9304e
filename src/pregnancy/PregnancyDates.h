#pragma once

#include <QDate>
#include <QString>

// The dates of a pregnancy: the expected delivery date, the gestational week, and the
// warning of a Rh-negative mother with a Rh-positive partner.
namespace pregnancy {

// The last menstrual period plus 280 days.
QDate expectedDelivery(QDate lastPeriod);
// Whole days from the last menstrual period to the day, divided by 7 with the remainder
// dropped (0 to 6 days is week 0).
int gestationalWeek(QDate lastPeriod, QDate day);
// Whether the expected delivery date is still shown at a record date: not when the record
// lies more than 330 days after the last menstrual period.
bool deliveryStillExpected(QDate lastPeriod, QDate recordDate);
// The mother's blood group is Rh negative ("-") and the partner's Rh positive ("+").
bool rhWarning(const QString& ownGroup, const QString& partnerGroup);

} // namespace pregnancy
