#include "services/yashesapla.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RuntimeError.h"
#include "services/BirthEntry.h"

#include <QDate>

namespace {

constexpr int monthsAndDaysUpTo = 24;
constexpr int yearsOnlyFrom = 144;

// Months completed from `birth` to `day`: the largest m for which the birth date moved by m
// months (to the month's last day when it is shorter) does not lie after `day`. Negative when
// the birth lies after `day`.
int completedMonths(QDate birth, QDate day)
{
    int months = 12 * (day.year() - birth.year()) + (day.month() - birth.month());
    while (birth.addMonths(months) > day)
        --months;
    return months;
}

} // namespace

QString yashesapla()
{
    const BirthEntry entry = readBirthEntry(dogumbilgisi);
    if (entry.isNone())
        throw basic::RuntimeError(
            basic::TypeMismatch,
            QStringLiteral("Type mismatch: \"%1\" is no birth date or year").arg(dogumbilgisi));
    const QDate day = basic::dateOfText(hesaptarihi);
    if (entry.isYear())
        return QString::number(day.year() - entry.year);

    const QDate birth = entry.date;
    const int months = completedMonths(birth, day);
    if (months >= yearsOnlyFrom)
        return QString::number(months / 12);
    if (months <= monthsAndDaysUpTo) {
        const qint64 days = birth.addMonths(months).daysTo(day);
        return QStringLiteral("%1 %2 %3 %4")
            .arg(QString::number(months), dilmetni(QStringLiteral("Ay")), QString::number(days),
                 dilmetni(QStringLiteral("gun")));
    }
    return QStringLiteral("%1 %2 %3 %4")
        .arg(QString::number(months / 12), dilmetni(QStringLiteral("yas")), QString::number(months % 12),
             dilmetni(QStringLiteral("Ay")));
}
