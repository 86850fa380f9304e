/*
 * Turns the shared birth text and reference date into whole months; the parsing stays apart from
 * the arithmetic, which uses its arguments alone.
 */
#include "services/aylar.h"

#include "core/ProgramVariables.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RuntimeError.h"
#include "services/BirthEntry.h"

#include <QDate>

int wholeMonthsOfAge(const QDate& birth, const QDate& day)
{
    // 20 May 2020 to 10 March 2021: 12 - 2 = 10, then 9 because 10 < 20.
    int months = 12 * (day.year() - birth.year()) + (day.month() - birth.month());
    if (day.day() < birth.day())
        --months;
    return months;
}

int aylar()
{
    const BirthEntry entry = readBirthEntry(dogumbilgisi);
    if (!entry.isDate())
        throw basic::RuntimeError(basic::TypeMismatch,
                                  QStringLiteral("Type mismatch: \"%1\" is no birth date").arg(dogumbilgisi));
    return wholeMonthsOfAge(entry.date, basic::dateOfText(hesaptarihi));
}
