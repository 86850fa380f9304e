/*
 * Takes the birth entry and the calculation date from shared variables, returns early for
 * unreadable input, a bare year or a later birth, and otherwise counts whole months and leftover
 * days to word the age.
 */
#include "services/WholeMonthsAge.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/runtime/DateText.h"
#include "services/BirthEntry.h"

std::optional<QString> wholeMonthsAge(const QString& newborn)
{
    const BirthEntry born = readBirthEntry(dogumbilgisi);
    const auto at = basic::parseDate(hesaptarihi);
    if (born.isNone() || !at)
        return std::nullopt;
    const QDate day = at->date();
    if (born.isYear())
        return born.year > day.year() ? QString() : QString::number(day.year() - born.year);
    if (born.date > day)
        return QString();
    int months = 12 * (day.year() - born.date.year()) + day.month() - born.date.month();
    qint64 days = 0;
    if (day.day() >= born.date.day()) {
        days = day.day() - born.date.day();
    } else {
        --months;
        // Born 31 January, on 1 March 2023: 2 months drop to 1, addMonths stops at 28 February,
        // and 1 day is left.
        days = born.date.addMonths(months).daysTo(day);
    }
    // The early returns above leave yasay as it was.
    yasay = static_cast<qint16>(months);
    const QString monthWord = dilmetni(QStringLiteral("Ay"));
    if (months < 24) {
        const QString monthPart = months == 0 ? QString() : QStringLiteral("%1 %2 ").arg(months).arg(monthWord);
        const QString dayPart =
            days == 0 ? QString() : QStringLiteral("%1 %2").arg(days).arg(dilmetni(QStringLiteral("gun")));
        const QString age = monthPart + dayPart;
        return age.isEmpty() ? newborn : age;
    }
    const int years = months / 12;
    const int rest = months - 12 * years;
    QString age = QStringLiteral("%1 %2").arg(years).arg(dilmetni(QStringLiteral("yas")));
    // From 24 to 215 months the text ends in a space: 30 gives 2 years 6 months, 36 just 3 years.
    if (months < 216 && rest != 0)
        age += QStringLiteral(" %1 %2 ").arg(rest).arg(monthWord);
    else if (months < 216)
        age += QLatin1Char(' ');
    return age;
}
