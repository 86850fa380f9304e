#pragma once

#include "core/MainSettings.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// What the reminders at opening and closing read; the window kit fills and shows their
// windows (ReminderWindows.h).

// A switch of the reminders (mainsettings::birthdayReminder, openingReminder, closingReminder):
// the number its text begins with, 0 for a missing setting or a text that is no number.
double reminderSwitch(const MainSettingKey& setting);

// "remday" as a whole number of days; anything else (typed text, a fraction) counts as 0.
int reminderDays();

// A person whose birthday is near, with the date of birth as stored.
struct Birthday {
    QString name;
    QDateTime born;
};

// The persons born on the month and day of `target`, in name order, hidden persons only
// while the hidden-patients lock is open; a person known only by the birth year is never
// listed.
QList<Birthday> birthdaysOn(QDate target);

// The day the closing reminder lists: tomorrow, or the day after when tomorrow is a Sunday.
QDate closingReminderDay(QDate today);
