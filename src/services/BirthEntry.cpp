/*
 * Sorts a birth text into a year, a date or neither, and decides whether it may be saved. The
 * check builds on the same reading, so the two cannot disagree.
 */
#include "services/BirthEntry.h"

#include "platform/clock/Clock.h"
#include "platform/runtime/DateText.h"

namespace {

constexpr int firstBirthYear = 1801;

bool isFourDigits(const QString& text)
{
    if (text.size() != 4)
        return false;
    // Compared with '0' to '9' because QChar::isDigit would also accept the digits of other
    // scripts.
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

BirthEntry readBirthEntry(const QString& text)
{
    BirthEntry entry;
    // Tested before the date reader, so "1980" is a year whatever parseDay would make of it.
    if (isFourDigits(text)) {
        entry.form = BirthEntry::Form::Year;
        entry.year = text.toInt();
        return entry;
    }
    // A birth has no time of day ("10:30" is no birth, though the date reader takes it as a
    // time alone).
    if (const std::optional<QDate> read = basic::parseDay(text)) {
        entry.form = BirthEntry::Form::Date;
        entry.date = *read;
        entry.year = entry.date.year();
    }
    return entry;
}

bool isValidBirthEntry(const QString& text, QDate today)
{
    const BirthEntry entry = readBirthEntry(text);
    if (entry.isDate())
        return true;
    // With `today` in 2024, "1801" and "2024" pass while "1800" and "2025" fail.
    return entry.isYear() && entry.year >= firstBirthYear && entry.year <= today.year();
}

bool isValidBirthEntry(const QString& text)
{
    return isValidBirthEntry(text, basic::Date());
}
