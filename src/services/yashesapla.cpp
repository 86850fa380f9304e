#include "services/yashesapla.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RuntimeError.h"

#include <QDate>

namespace {

constexpr int monthsAndDaysUpTo = 24;
constexpr int yearsOnlyFrom = 144;

// A birth year: digits with an optional sign and surrounding blanks. A short date such as
// "1.1.80" is no year, although the regional grouping rules would read it as 1180.
int birthYear(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype first = trimmed.startsWith(u'-') || trimmed.startsWith(u'+') ? 1 : 0;
    bool digits = trimmed.size() > first;
    for (qsizetype i = first; i < trimmed.size(); ++i)
        digits = digits && trimmed[i] >= u'0' && trimmed[i] <= u'9';
    if (!digits)
        throw basic::RuntimeError(basic::TypeMismatch,
                                  QStringLiteral("Type mismatch: \"%1\" is not a year").arg(text));
    return trimmed.toInt();
}

QDate dateOf(const QString& text)
{
    return basic::CDate(text).date();
}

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
    if (dogumbilgisi.size() < 7)
        return QString::number(dateOf(hesaptarihi).year() - birthYear(dogumbilgisi));

    const QDate birth = dateOf(dogumbilgisi);
    const QDate day = dateOf(hesaptarihi);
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
