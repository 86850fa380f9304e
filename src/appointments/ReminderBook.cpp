/*
 * Reads and writes call reminders and warning notes. Reminders are read, changed and deleted
 * through SQL on `dbCorvane`, while new reminders and the notes go through the recordsets `rsRem`
 * and `rsWarn`, whose current row these functions move. Lists of a day or a person pass through
 * the hidden-person filter before they are returned. Day searches and new reminders both build
 * their times from `startOfDay`, so a stored reminder falls inside its own day.
 */
#include "appointments/ReminderBook.h"

#include "core/DatabaseHandles.h"
#include "services/HiddenLock.h"

#include <QHash>
#include <QScopeGuard>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// `readReminders` takes the fields by position, so the order of these columns must match the order
// of the members of `CallReminder`. The trailing blank lets a WHERE clause be appended directly.
const QString reminderColumns =
    uR"(SELECT "id", "name", "rem_date", "subject", "explanation", "outcome" FROM "tblRem" )"_s;

QList<CallReminder> readReminders(const QString& sql, const std::vector<dao::Value>& parameters)
{
    QList<CallReminder> list;
    for (dao::Recordset rows = dbCorvane.OpenRecordset(sql, parameters); !rows.AtEOF(); rows.MoveNext())
        list.append({rows.Fields(0).toLongLong(), rows.Fields(1).toString(), rows.Fields(2).toDate(),
                     rows.Fields(3).toString(), rows.Fields(4).toString(), rows.Fields(5).toString()});
    return list;
}

// Whether the person's card is marked hidden (the card is in the person database).
bool hiddenPerson(const QString& name)
{
    return !dbPersonal
                .OpenRecordset(uR"(SELECT 1 FROM "IDCard" WHERE "Name" = ? AND "Key" = ?)"_s,
                               {dao::Value(name), dao::Value(hiddenMark())})
                .AtEOF();
}

// Leaves out the reminders of hidden persons while the lock is closed, each name looked up once.
void leaveOutHidden(QList<CallReminder>& list)
{
    if (!isHiddenLockClosed())
        return;
    // A person may have several reminders in the list; the cache spares a query on the person
    // database for each repeated name.
    QHash<QString, bool> hidden;
    list.removeIf([&hidden](const CallReminder& reminder) {
        const auto known = hidden.constFind(reminder.name);
        if (known != hidden.constEnd())
            return *known;
        // `insert` returns an iterator to the new entry, so the answer is stored and used in one
        // step; true removes the reminder.
        return *hidden.insert(reminder.name, hiddenPerson(reminder.name));
    });
}

// The day's bounds as stored values: midnight of the day and of the next.
std::vector<dao::Value> dayBounds(QDate day)
{
    // The upper bound is exclusive: for 5 March the bounds are 5 March 00:00 and 6 March 00:00, so
    // a reminder at 23:59 on the 5th is in and one at midnight of the 6th is out.
    return {dao::Value(day.startOfDay()), dao::Value(day.addDays(1).startOfDay())};
}

} // namespace

QList<CallReminder> dayReminders(QDate day, bool uncalledOnly)
{
    QList<CallReminder> list =
        readReminders(reminderColumns + uR"(WHERE "rem_date" >= ? AND "rem_date" < ?)"_s +
                          (uncalledOnly ? uR"( AND "outcome" = '')"_s : QString()) + u" ORDER BY \"id\""_s,
                      dayBounds(day));
    leaveOutHidden(list);
    // The rows arrive in id order and the stable sort keeps that order within one name. The
    // comparison goes by character code, not by the rules of a language: "Zeki" comes before
    // "ali", since capitals have the lower codes.
    std::stable_sort(list.begin(), list.end(), [](const CallReminder& a, const CallReminder& b) {
        return QString::compare(a.name, b.name, Qt::CaseSensitive) < 0;
    });
    return list;
}

QList<CallReminder> personReminders(const QString& name)
{
    QList<CallReminder> list = readReminders(
        reminderColumns + uR"(WHERE "name" = ? ORDER BY "rem_date" DESC, "id" DESC)"_s, {dao::Value(name)});
    leaveOutHidden(list);
    return list;
}

std::optional<CallReminder> reminderOf(qint64 id)
{
    const QList<CallReminder> found =
        readReminders(reminderColumns + uR"(WHERE "id" = ?)"_s, {dao::Value(id)});
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

// Writes the row being edited; a refused write does not leave it pending, where a later
// Update would write it after all. The refusal goes on to the caller.
static void updateOrCancel(dao::Recordset& rows)
{
    // The guard runs when `Update` throws and cancels the pending row while the exception passes
    // on; after a successful write it is dismissed.
    auto cancel = qScopeGuard([&rows] { rows.CancelUpdate(); });
    rows.Update();
    cancel.dismiss();
}

bool hasReminderOn(const QString& name, QDate day)
{
    std::vector<dao::Value> parameters{dao::Value(name)};
    // The bounds follow the name because the parameters fill the question marks in order.
    for (const dao::Value& bound : dayBounds(day))
        parameters.push_back(bound);
    return !dbCorvane
                .OpenRecordset(
                    uR"(SELECT 1 FROM "tblRem" WHERE "name" = ? AND "rem_date" >= ? AND "rem_date" < ?)"_s,
                    parameters)
                .AtEOF();
}

void addReminder(const QString& name, QDate day, const QString& subject, const QString& explanation)
{
    rsRem.AddNew();
    rsRem.SetField(u"name"_s, dao::Value(name));
    rsRem.SetField(u"rem_date"_s, dao::Value(day.startOfDay()));
    rsRem.SetField(u"subject"_s, dao::Value(subject));
    rsRem.SetField(u"explanation"_s, dao::Value(explanation));
    // The empty text is written explicitly, because the search for uncalled reminders compares the
    // outcome with '' and a NULL would not match it.
    rsRem.SetField(u"outcome"_s, dao::Value(QString()));
    updateOrCancel(rsRem);
}

bool setReminderOutcome(qint64 id, const QString& outcome)
{
    // The count of changed rows tells whether the id was found: 0 gives false. `deleteReminder`
    // works the same way.
    return dbCorvane.Execute(uR"(UPDATE "tblRem" SET "outcome" = ? WHERE "id" = ?)"_s,
                             {dao::Value(outcome), dao::Value(id)}) > 0;
}

bool deleteReminder(qint64 id)
{
    return dbCorvane.Execute(uR"(DELETE FROM "tblRem" WHERE "id" = ?)"_s, {dao::Value(id)}) > 0;
}

std::optional<QString> warningNote(const QString& name)
{
    rsWarn.Seek(u"="_s, dao::Value(name));
    if (rsWarn.NoMatch())
        return std::nullopt;
    return rsWarn.Fields(u"warn"_s).toString();
}

void saveWarningNote(const QString& name, const QString& note)
{
    if (note.isEmpty())
        return;
    // The search and the stored field use the same cut key: a name of 60 characters is sought and
    // stored by its first 50, so saving again edits that row instead of adding a second one.
    const QString key = name.left(warningNameLength);
    rsWarn.Seek(u"="_s, dao::Value(key));
    if (rsWarn.NoMatch())
        rsWarn.AddNew();
    else
        rsWarn.Edit();
    rsWarn.SetField(u"name"_s, dao::Value(key));
    // Text beyond 250 characters is dropped without a message.
    rsWarn.SetField(u"warn"_s, dao::Value(note.left(reminderTextLength)));
    updateOrCancel(rsWarn);
}

bool deleteWarningNote(const QString& name)
{
    rsWarn.Seek(u"="_s, dao::Value(name));
    if (rsWarn.NoMatch())
        return false;
    rsWarn.Delete();
    return true;
}
