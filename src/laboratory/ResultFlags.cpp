#include "laboratory/ResultFlags.h"

#include "platform/runtime/RegionalSettings.h"

namespace laboratory {

std::optional<double> resultNumber(const QString& text)
{
    const QString number = text.trimmed();
    const QChar separator = basic::regionalSettings().decimalSeparator;
    qsizetype at = 0;
    if (at < number.size() && (number[at] == QLatin1Char('-') || number[at] == QLatin1Char('+')))
        ++at;
    qsizetype wholeDigits = 0;
    while (at < number.size() && number[at].isDigit() && number[at].unicode() < 128) {
        ++at;
        ++wholeDigits;
    }
    if (wholeDigits == 0)
        return std::nullopt;
    QString plain = number.left(at);
    if (at < number.size()) {
        if (number[at] != separator)
            return std::nullopt;
        ++at;
        qsizetype fraction = 0;
        plain += QLatin1Char('.');
        while (at < number.size() && number[at].isDigit() && number[at].unicode() < 128) {
            plain += number[at];
            ++at;
            ++fraction;
        }
        if (fraction == 0 || at != number.size())
            return std::nullopt;
    }
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

ResultClass ResultFlags::resultClass() const
{
    if (!numeric)
        return ResultClass::None;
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
    if (const std::optional<double> lower = resultNumber(lowerLimit))
        flags.low = *value < *lower;
    if (const std::optional<double> upper = resultNumber(upperLimit))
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
