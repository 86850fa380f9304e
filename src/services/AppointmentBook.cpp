/*
 * Reads the appointments of a day or a period, proposes a time for the next one, and saves or
 * deletes single rows. Readable times are brought to the form "HH:mm:ss" before they are stored or
 * looked up, which lets plain text order stand for time order. A save weighs the entry against the
 * row as the list showed it and against the set of listed rows, all within one transaction; a
 * refused save returns before Commit.
 */
#include "services/AppointmentBook.h"

#include "core/DatabaseHandles.h"
#include "core/MainSettings.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/ValueDay.h"
#include "services/Appointments.h"

#include <QTime>
#include <algorithm>

namespace {

// A day is bound as its midnight. Writing and searching both use this form, so an equality test on
// "Date" finds the rows saved here.
dao::Value dayValue(QDate day)
{
    return dao::Value(day.startOfDay());
}

// Returns an invalid QTime when no form fits: "9:30" reads as 09:30:00, while "25:00" and an empty
// text read as no time.
QTime timeOfText(const QString& text)
{
    const QString trimmed = text.trimmed();
    for (const QString& form : {QStringLiteral("HH:mm:ss"), QStringLiteral("H:mm:ss"),
                                QStringLiteral("HH:mm"), QStringLiteral("H:mm")}) {
        const QTime time = QTime::fromString(trimmed, form);
        if (time.isValid())
            return time;
    }
    return {};
}

// Whether the row still holds what the list showed of it.
bool storedAsListed(const BookedAppointment& listed)
{
    // A NULL explanation or phone counts as empty text, and an "OK" other than 1 as not come,
    // which is how the list's `came` flag is set too. Compared raw, a row holding NULL would look
    // changed although nobody had touched it.
    dao::Recordset row = dbPersonal.OpenRecordset(
        QStringLiteral("SELECT 1 FROM \"Appointment\" WHERE _rowid_ = ? AND \"Name\" IS ? AND \"Time\" IS ? "
                       "AND coalesce(\"Explanation\", '') = ? AND coalesce(\"Phone\", '') = ? "
                       "AND (coalesce(\"OK\", 0) = 1) = ?"),
        {dao::Value(listed.row), dao::Value(listed.name), dao::Value(listed.time),
         dao::Value(listed.explanation), dao::Value(listed.phone), dao::Value(listed.came ? 1 : 0)});
    return !row.AtEOF();
}

// Looks for the row whatever it now contains, which lets saveAppointment tell a changed
// appointment from a deleted one after storedAsListed has said no.
bool isStored(qint64 row)
{
    return !dbPersonal
                .OpenRecordset(QStringLiteral("SELECT 1 FROM \"Appointment\" WHERE _rowid_ = ?"),
                               {dao::Value(row)})
                .AtEOF();
}

// Whether a row of `day` and `time` that the book does not show exists.
bool timeTakenUnseen(QDate day, const QString& time, const QSet<qint64>& listed, qint64 own)
{
    dao::Recordset rows = dbPersonal.OpenRecordset(
        QStringLiteral("SELECT _rowid_ FROM \"Appointment\" WHERE \"Date\" = ? AND \"Time\" = ?"),
        {dayValue(day), dao::Value(time)});
    for (; !rows.AtEOF(); rows.MoveNext()) {
        const qint64 row = rows.Fields(0).toLongLong();
        // A listed row was in front of the clerk, so a second booking at its time is let through;
        // the loaded row must not block itself either. With rows 4 and 9 at the same time,
        // `listed` holding only 4 and `own` 0, row 9 makes the answer true.
        if (row != own && !listed.contains(row))
            return true;
    }
    return false;
}

// The order must match the column lists of both statements in saveAppointment; the UPDATE needs
// the row number appended as a seventh value for its WHERE.
std::vector<dao::Value> fieldValues(QDate day, const AppointmentEntry& entry)
{
    return {dao::Value(entry.name.trimmed()),       dayValue(day),
            dao::Value(storedTimeText(entry.time)), dao::Value(entry.explanation.trimmed()),
            dao::Value(entry.phone.trimmed()),      dao::Value(entry.came ? 1 : 0)};
}

// Text order equals time order only while hours have two digits: "09:30:00" comes before
// "10:00:00", but a stored "9:30:00" would come after it.
bool earlierTime(const BookedAppointment& a, const BookedAppointment& b)
{
    return QString::compare(a.time, b.time, Qt::CaseSensitive) < 0;
}

} // namespace

QList<BookedAppointment> dayAppointments(QDate day)
{
    // Values must stand in placeholder order: the date first, then the hidden mark if the
    // condition asks for one.
    std::vector<dao::Value> parameters{dayValue(day)};
    const QString visible = visibleAppointmentCondition(parameters);
    dao::Recordset rows = dbPersonal.OpenRecordset(
        QStringLiteral(
            "SELECT _rowid_, \"Name\", \"Time\", \"Explanation\", \"Phone\", \"OK\" FROM \"Appointment\" "
            "WHERE \"Date\" = ? AND ") +
            visible + QStringLiteral(" ORDER BY _rowid_"),
        parameters);
    QList<BookedAppointment> list;
    for (; !rows.AtEOF(); rows.MoveNext())
        list.append({rows.Fields(0).toLongLong(), rows.Fields(1).toString(), rows.Fields(2).toString(),
                     rows.Fields(3).toString(), rows.Fields(4).toString(), rows.Fields(5).toInt() == 1});
    // Stability matters here: it preserves the query's _rowid_ order among equal times.
    std::stable_sort(list.begin(), list.end(), earlierTime);
    return list;
}

QList<PeriodAppointment> periodAppointments(QDate first, QDate last)
{
    QList<PeriodAppointment> list;
    if (first > last)
        return list;
    std::vector<dao::Value> parameters{dayValue(first), dayValue(last)};
    const QString visible = visibleAppointmentCondition(parameters);
    dao::Recordset rows = dbPersonal.OpenRecordset(
        QStringLiteral(
            "SELECT _rowid_, \"Name\", \"Time\", \"Explanation\", \"Phone\", \"OK\", \"Date\" FROM "
            "\"Appointment\" WHERE \"Date\" >= ? AND \"Date\" <= ? AND ") +
            visible + QStringLiteral(" ORDER BY \"Date\", _rowid_"),
        parameters);
    for (; !rows.AtEOF(); rows.MoveNext())
        list.append({dao::dayOf(rows.Fields(6)),
                     {rows.Fields(0).toLongLong(), rows.Fields(1).toString(), rows.Fields(2).toString(),
                      rows.Fields(3).toString(), rows.Fields(4).toString(), rows.Fields(5).toInt() == 1}});
    // The day decides first and the time text only within one day; rows equal in both keep the
    // query's order.
    std::stable_sort(list.begin(), list.end(), [](const PeriodAppointment& a, const PeriodAppointment& b) {
        if (a.day != b.day)
            return a.day < b.day;
        return earlierTime(a.appointment, b.appointment);
    });
    return list;
}

QString storedTimeText(const QString& time)
{
    const QTime value = timeOfText(time);
    // "9:30" becomes "09:30:00"; a text that is no time, such as "noon", is kept as typed apart
    // from the trimming.
    return value.isValid() ? value.toString(QStringLiteral("HH:mm:ss")) : time.trimmed();
}

QString proposedTime(const QList<BookedAppointment>& day, const QString& firstTime, int intervalMinutes)
{
    // Stays invalid when the text it is taken from is no time, and then falls back to 12:00. The
    // list must come sorted, since its last element is taken as the latest time. After "23:50:00"
    // with an interval of 20 the sum wraps round to "00:10".
    QTime proposal;
    if (day.isEmpty())
        proposal = timeOfText(firstTime);
    else if (const QTime last = timeOfText(day.last().time); last.isValid())
        proposal = last.addSecs(qint64(intervalMinutes) * 60);
    if (!proposal.isValid())
        proposal = QTime(12, 0);
    return proposal.toString(QStringLiteral("HH:mm"));
}

QString proposedTime(const QList<BookedAppointment>& day)
{
    return proposedTime(day, mainSetting(mainsettings::appointmentStart),
                        mainSettingNumber(mainsettings::appointmentInterval));
}

AppointmentSave saveAppointment(QDate day, const AppointmentEntry& entry,
                                const std::optional<BookedAppointment>& loaded, const QSet<qint64>& listed)
{
    dao::Transaction transaction(dbPersonal);
    const qint64 own = loaded ? loaded->row : 0;
    // An appointment saved at the time it already holds (marked as came, its note changed)
    // books no time.
    const bool keepsItsTime = loaded && storedTimeText(entry.time) == loaded->time && isStored(loaded->row);
    // A loaded row deleted meanwhile has given up its time, so isStored makes this check apply to
    // it as to a new entry.
    if (!keepsItsTime && timeTakenUnseen(day, storedTimeText(entry.time), listed, own))
        return AppointmentSave::TimeTakenElsewhere;
    std::vector<dao::Value> values = fieldValues(day, entry);
    if (loaded && storedAsListed(*loaded)) {
        values.push_back(dao::Value(loaded->row));
        dbPersonal.Execute(
            QStringLiteral("UPDATE \"Appointment\" SET \"Name\" = ?, \"Date\" = ?, \"Time\" = ?, "
                           "\"Explanation\" = ?, \"Phone\" = ?, \"OK\" = ? WHERE _rowid_ = ?"),
            values);
    } else if (loaded && isStored(loaded->row)) {
        return AppointmentSave::ChangedElsewhere;
    } else {
        dbPersonal.Execute(
            QStringLiteral("INSERT INTO \"Appointment\" (\"Name\", \"Date\", \"Time\", \"Explanation\", "
                           "\"Phone\", \"OK\") VALUES (?, ?, ?, ?, ?, ?)"),
            values);
    }
    transaction.Commit();
    return AppointmentSave::Saved;
}

// The count of rows affected gives the answer: a row number matches one row at most, so 0 means it
// was already gone.
bool deleteAppointment(qint64 row)
{
    return dbPersonal.Execute(QStringLiteral("DELETE FROM \"Appointment\" WHERE _rowid_ = ?"),
                              {dao::Value(row)}) > 0;
}
