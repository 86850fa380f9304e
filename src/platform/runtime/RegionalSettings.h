#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

// The regional settings that the Basic runtime's conversions follow: how numbers and dates
// are written and read as text, and the language that decides the casing rules. They come
// from the system's locale; a test installs a fixed set (Turkish or English) instead.
namespace basic {

struct RegionalSettings {
    QChar decimalSeparator;
    QChar thousandsSeparator;
    QString shortDatePattern; // Qt date pattern with a four-digit year, such as "dd.MM.yyyy"
    QString longTimePattern;  // Qt time pattern with seconds, such as "HH:mm:ss"
    QString language;         // two lower-case letters, such as "tr" or "en"

    // Turkish: "," decimal, "." thousands, "dd.MM.yyyy", "HH:mm:ss", language "tr".
    static RegionalSettings turkish();
    // English (United States): "." decimal, "," thousands, "M/d/yyyy", "h:mm:ss AP", "en".
    static RegionalSettings englishUS();
    // Taken from a locale: its separators, its short date pattern with the year widened to
    // four digits, its short time pattern with seconds added. The C locale gives englishUS.
    static RegionalSettings fromLocale(const QLocale& locale);
    static RegionalSettings fromSystem() { return fromLocale(QLocale::system()); }

    bool isTurkish() const { return language == QLatin1String("tr"); }
    // The character between day, month and year in the short date pattern.
    QChar dateSeparator() const;
};

// The settings in force; the system's until a test sets others.
const RegionalSettings& regionalSettings();
void setRegionalSettings(const RegionalSettings& settings);
// Back to the system's settings.
void resetRegionalSettings();

} // namespace basic
