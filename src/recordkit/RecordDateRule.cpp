/*
 * Checks a record date against today first, then against the card's birth text.
 */
#include "recordkit/RecordDateRule.h"

#include "platform/clock/Clock.h"
#include "recordkit/MainWindowParts.h"
#include "services/BirthEntry.h"

namespace recordkit {

bool recordDateBreaksBirthRule(QDate date)
{
    if (!date.isValid() || date > basic::Date())
        return true;
    const QString birth = mainwindowparts::cardBirth();
    if (birth.isEmpty())
        return false;
    const BirthEntry born = readBirthEntry(birth);
    // Equality passes: born in 1980, 1 January 1980 is allowed, 31 December 1979 is not.
    return born.isNone() || (born.isYear() ? born.year > date.year() : born.date > date);
}

} // namespace recordkit
