/*
 * Reads typed results and limits as numbers and compares them, so a text that is no number ends up
 * without flags. resultFlags sets the flags, resultClass reduces them to one class, and
 * markedResult turns them into the marks shown.
 */
#include "laboratory/ResultFlags.h"

#include "core/TypedNumber.h"

namespace laboratory {

std::optional<double> resultNumber(const QString& text)
{
    return readTypedNumber(text);
}

std::optional<double> resultNumber(QByteArrayView utf8)
{
    return readTypedNumber(utf8);
}

std::optional<double> limitNumber(const QString& text)
{
    QString limit = text.trimmed();
    // Only one sign is dropped: "<200" is read as 200, but "<=200" still hands "=200" to the
    // reader.
    if (limit.startsWith(QLatin1Char('<')) || limit.startsWith(QLatin1Char('>')))
        limit.remove(0, 1);
    return readTypedNumber(limit);
}

ResultClass ResultFlags::resultClass() const
{
    if (!numeric)
        return ResultClass::None;
    // High wins when both flags are set: with limits 10 and 5, a result of 7 is low and high, and
    // its class is High.
    if (high)
        return ResultClass::High;
    if (low)
        return ResultClass::Low;
    return ResultClass::Normal;
}

ResultFlags resultFlags(const QString& result, const QString& lowerLimit, const QString& upperLimit)
{
    ResultFlags flags;
    const std::optional<double> value = resultNumber(result);
    if (!value)
        return flags;
    flags.numeric = true;
    // The comparisons are strict, so a result equal to a limit stays Normal.
    if (const std::optional<double> lower = limitNumber(lowerLimit))
        flags.low = *value < *lower;
    if (const std::optional<double> upper = limitNumber(upperLimit))
        flags.high = *value > *upper;
    return flags;
}

QString markedResult(const QString& result, const ResultFlags& flags)
{
    QString shown = result;
    if (flags.low)
        shown += QStringLiteral(" L");
    if (flags.high)
        shown += QStringLiteral(" H");
    if (!shown.isEmpty() && shown.back().isDigit())
        shown += QStringLiteral("   ");
    return shown;
}

} // namespace laboratory
