#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// The reminders to call (`tblRem`) and the warning notes (`tblWarn`) of the main database.
// Every value is bound as a parameter; failures of the database reach the caller as
// dao::DaoError.

// One reminder to call a person on a day; its outcome is empty while the person has not
// been called.
struct CallReminder {
    qint64 id = 0;
    QString name;
    QDate day;
    QString subject;
    QString explanation;
    QString outcome;

    // Called: the outcome holds more than blanks.
    bool called() const { return !outcome.trimmed().isEmpty(); }
};

// The reminders of a day, the time of day of `rem_date` ignored: all of them, or only those
// whose outcome is exactly the empty text. Sorted by name, letter case counting, reminders of
// one name in the order they are stored. A hidden person's reminders are left out while the
// hidden-patients lock is closed.
QList<CallReminder> dayReminders(QDate day, bool uncalledOnly);
// Every reminder of a person, the newest day first (hidden persons as above).
QList<CallReminder> personReminders(const QString& name);
// The reminder of that id, if it is stored.
std::optional<CallReminder> reminderOf(qint64 id);
// Whether the person has a reminder on that day.
bool hasReminderOn(const QString& name, QDate day);
// Stores a new reminder, not called yet, on the day at midnight.
void addReminder(const QString& name, QDate day, const QString& subject, const QString& explanation);
// Sets the outcome of the reminder, exactly as given; false when it is no longer stored.
bool setReminderOutcome(qint64 id, const QString& outcome);
// Deletes the reminder; false when it was no longer stored.
bool deleteReminder(qint64 id);

// The longest texts the fields hold.
constexpr int reminderSubjectLength = 100;
constexpr int reminderTextLength = 250;
constexpr int warningNameLength = 50;

// The warning note of a person, if one is stored.
std::optional<QString> warningNote(const QString& name);
// Stores the note under the first 50 characters of the name, over the person's note when there
// is one. An empty note writes nothing.
void saveWarningNote(const QString& name, const QString& note);
// Deletes the person's note; false when there was none.
bool deleteWarningNote(const QString& name);
