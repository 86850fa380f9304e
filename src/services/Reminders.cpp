#include "services/Reminders.h"

#include "core/DatabaseHandles.h"
#include "core/MainSettings.h"
#include "platform/runtime/Numbers.h"
#include "services/HiddenLock.h"

double reminderSwitch(const MainSettingKey& setting)
{
    return basic::Val(mainSetting(setting));
}

int reminderDays()
{
    return mainSettingNumber(mainsettings::reminderDays);
}

QList<Birthday> birthdaysOn(QDate target)
{
    // Dates are stored as "yyyy-MM-dd ..." text, so the month and day are characters 6 to 10.
    // The "+" keeps the name's own text order but lets the engine read the table once and sort
    // the few matches, instead of visiting every person through the name index (ten times
    // slower).
    dao::Recordset people = dbPersonal.OpenRecordset(
        QStringLiteral("SELECT \"Name\", \"Date of Birth\", \"Key\" FROM \"IDCard\" "
                       "WHERE substr(\"Date of Birth\", 6, 5) = ? ORDER BY +\"Name\""),
        {dao::Value(target.toString(QStringLiteral("MM-dd")))});
    QList<Birthday> birthdays;
    for (; !people.AtEOF(); people.MoveNext()) {
        const dao::Value born = people.Fields(1);
        if (born.isNull() || !isPersonVisible(people.Fields(2)))
            continue;
        const QDate birthday = born.toDate();
        if (birthday.month() != target.month() || birthday.day() != target.day())
            continue;
        birthdays.append({people.Fields(0).toString(), born.toDateTime()});
    }
    return birthdays;
}

QDate closingReminderDay(QDate today)
{
    const QDate tomorrow = today.addDays(1);
    return tomorrow.dayOfWeek() == Qt::Sunday ? tomorrow.addDays(1) : tomorrow;
}
