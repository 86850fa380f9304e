/*
 * Tells the reminders who has yet to come on a day and whether earlier days left appointments
 * behind, and deletes those left behind. The condition that hides persons is built here as SQL
 * text for the appointment lists to add to their queries. The past-day checks and the deletion do
 * not use it, so hidden persons' rows are counted and deleted too.
 */
#include "services/Appointments.h"

#include "core/DatabaseHandles.h"
#include "platform/clock/Clock.h"
#include "services/HiddenLock.h"

namespace {

dao::Value dayStart(QDate day)
{
    return dao::Value(day.startOfDay());
}

} // namespace

QString visibleAppointmentCondition(std::vector<dao::Value>& parameters)
{
    // "1" is true for every row, so callers can join the condition with AND in either case; it has
    // no placeholder, hence no value is added.
    if (!isHiddenLockClosed())
        return QStringLiteral("1");
    // Appended last, so the condition must follow the placeholders whose values are already in
    // `parameters`.
    parameters.emplace_back(hiddenMark());
    return QStringLiteral(
        "NOT EXISTS (SELECT 1 FROM \"IDCard\" WHERE \"IDCard\".\"Name\" = \"Appointment\".\"Name\" "
        "AND \"IDCard\".\"Key\" = ?)");
}

bool hasAppointments()
{
    dao::Recordset any = dbPersonal.OpenRecordset(QStringLiteral("SELECT 1 FROM \"Appointment\" LIMIT 1"));
    return !any.AtEOF();
}

QList<OpenAppointment> openAppointments(QDate day)
{
    std::vector<dao::Value> parameters{dayStart(day)};
    const QString visible = visibleAppointmentCondition(parameters);
    dao::Recordset rows = dbPersonal.OpenRecordset(
        QStringLiteral("SELECT \"Name\", \"Time\", \"Explanation\" FROM \"Appointment\" "
                       "WHERE \"Date\" = ? AND \"OK\" IS NOT NULL AND \"OK\" <> 1 AND ") +
            visible + QStringLiteral(" ORDER BY _rowid_"),
        parameters);
    QList<OpenAppointment> open;
    for (; !rows.AtEOF(); rows.MoveNext())
        open.append({rows.Fields(0).toString(), rows.Fields(1).toString(), rows.Fields(2).toString()});
    return open;
}

bool hasPastAppointments(QDate today)
{
    dao::Recordset old = dbPersonal.OpenRecordset(
        QStringLiteral("SELECT 1 FROM \"Appointment\" WHERE \"Date\" < ? LIMIT 1"), {dayStart(today)});
    return !old.AtEOF();
}

qint64 pastAppointmentCount(QDate today)
{
    dao::Recordset old = dbPersonal.OpenRecordset(
        QStringLiteral("SELECT count(*) FROM \"Appointment\" WHERE \"Date\" < ?"), {dayStart(today)});
    return old.AtEOF() ? 0 : old.Fields(0).toLongLong();
}

qint64 deletePastAppointments()
{
    // The bound is today's midnight and the comparison is strict, so today's appointments stay.
    // Unlike the two checks above, this takes the day from the program's clock.
    return dbPersonal.Execute(QStringLiteral("DELETE FROM \"Appointment\" WHERE \"Date\" < ?"),
                              {dayStart(basic::Date())});
}
