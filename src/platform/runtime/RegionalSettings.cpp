/*
 * Builds sets of number, date and time conventions, either fixed ones or one derived from a
 * QLocale, and keeps a single set in force for the whole process. The first call of
 * regionalSettings() fills the slot behind installed() from the system, and later calls reuse it
 * until it is replaced or emptied.
 */
#include "platform/runtime/RegionalSettings.h"

#include <QRegularExpression>
#include <optional>

namespace basic {
namespace {

// Widens a two-digit year to four digits, and a one-digit day to two when the month
// already has two (Qt's "d.MM.yy" style), so that a written date always carries its century.
QString normalisedDatePattern(QString pattern)
{
    // The lookarounds match exactly two y, so a pattern that already has "yyyy" is left alone.
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)yy(?!y)"));
    pattern.replace(shortYear, QStringLiteral("yyyy"));
    static const QRegularExpression singleDay(QStringLiteral("(?<!d)d(?!d)"));
    // "d.MM.yy" ends as "dd.MM.yyyy", while "M/d/yy" has no "MM" and keeps its single d:
    // "M/d/yyyy".
    if (pattern.contains(QLatin1String("MM")))
        pattern.replace(singleDay, QStringLiteral("dd"));
    return pattern;
}

// Adds seconds after the minutes when the locale's time pattern has none.
QString timePatternWithSeconds(QString pattern)
{
    // "h:mm AP" becomes "h:mm:ss AP": the seconds go before the day-half marker, not at the end.
    if (!pattern.contains(QLatin1Char('s')))
        pattern.replace(QLatin1String("mm"), QStringLiteral("mm:ss"));
    return pattern;
}

std::optional<RegionalSettings>& installed()
{
    static std::optional<RegionalSettings> settings;
    return settings;
}

} // namespace

RegionalSettings RegionalSettings::turkish()
{
    return {QLatin1Char(','), QLatin1Char('.'), QStringLiteral("dd.MM.yyyy"), QStringLiteral("HH:mm:ss"),
            QStringLiteral("tr")};
}

RegionalSettings RegionalSettings::englishUS()
{
    return {QLatin1Char('.'), QLatin1Char(','), QStringLiteral("M/d/yyyy"), QStringLiteral("h:mm:ss AP"),
            QStringLiteral("en")};
}

RegionalSettings RegionalSettings::fromLocale(const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return englishUS();
    RegionalSettings settings;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    // front() needs a non-empty text, hence the fallbacks; of a longer separator only the first
    // UTF-16 unit is kept.
    settings.decimalSeparator = decimal.isEmpty() ? QLatin1Char('.') : decimal.front();
    settings.thousandsSeparator = group.isEmpty() ? QLatin1Char(',') : group.front();
    settings.shortDatePattern = normalisedDatePattern(locale.dateFormat(QLocale::ShortFormat));
    settings.longTimePattern = timePatternWithSeconds(locale.timeFormat(QLocale::ShortFormat));
    settings.language = QLocale::languageToCode(locale.language(), QLocale::ISO639Part1).toLower();
    return settings;
}

QChar RegionalSettings::dateSeparator() const
{
    for (const QChar c : shortDatePattern)
        if (!c.isLetter())
            return c;
    return QLatin1Char('/');
}

// The reference points into the shared slot, so it shows a set installed later and must not be
// used after a reset.
const RegionalSettings& regionalSettings()
{
    if (!installed())
        installed() = RegionalSettings::fromSystem();
    return *installed();
}

void setRegionalSettings(const RegionalSettings& settings)
{
    installed() = settings;
}

void resetRegionalSettings()
{
    installed().reset();
}

} // namespace basic
