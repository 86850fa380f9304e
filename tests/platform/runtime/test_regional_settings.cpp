/*
 * Checks how regional settings are derived from a locale, and that settings made by a test stay in
 * force until they are reset. The settings are shared by the whole process, so a test that sets
 * them has to reset them.
 */
#include "RegionalScope.h"

#include <gtest/gtest.h>

namespace {

bool sameSettings(const basic::RegionalSettings& a, const basic::RegionalSettings& b)
{
    return a.decimalSeparator == b.decimalSeparator && a.thousandsSeparator == b.thousandsSeparator &&
           a.shortDatePattern == b.shortDatePattern && a.longTimePattern == b.longTimePattern &&
           a.language == b.language;
}

TEST(RegionalSettings, TakenFromALocaleAsTheSystemWritesDates)
{
    EXPECT_TRUE(sameSettings(basic::RegionalSettings::fromLocale(QLocale(QStringLiteral("tr_TR"))),
                             basic::RegionalSettings::turkish()));
    EXPECT_TRUE(sameSettings(basic::RegionalSettings::fromLocale(QLocale(QStringLiteral("en_US"))),
                             basic::RegionalSettings::englishUS()));
    // The C locale carries no country, and its settings must equal the US English ones.
    EXPECT_TRUE(sameSettings(basic::RegionalSettings::fromLocale(QLocale::c()),
                             basic::RegionalSettings::englishUS()));
    // German matches neither ready-made set, so its values can only come from the locale itself.
    const basic::RegionalSettings german =
        basic::RegionalSettings::fromLocale(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(german.shortDatePattern, QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(german.language, QStringLiteral("de"));
    EXPECT_EQ(german.dateSeparator(), QLatin1Char('.'));
}

TEST(RegionalSettings, ATestSettingHoldsUntilReset)
{
    basic::setRegionalSettings(basic::RegionalSettings::turkish());
    EXPECT_TRUE(basic::regionalSettings().isTurkish());
    basic::setRegionalSettings(basic::RegionalSettings::englishUS());
    EXPECT_EQ(basic::regionalSettings().decimalSeparator, QLatin1Char('.'));
    // From here on the system's own settings apply again, also for tests that run later in this
    // process.
    basic::resetRegionalSettings();
    EXPECT_TRUE(sameSettings(basic::regionalSettings(), basic::RegionalSettings::fromSystem()));
}

} // namespace
