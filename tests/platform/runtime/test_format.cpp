/*
 * Checks how Format turns numbers, numeric texts, dates and days into text. Number patterns are
 * written one way, with a point for decimals and a comma for groups, and the region installed by
 * RegionalScope decides which signs appear in the result. Most expectations are fixed texts held
 * in tables; the last test instead compares the result for a day with the result for its midnight.
 */
#include "RegionalScope.h"
#include "platform/runtime/Format.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase {
    double value;
    const char* pattern;
    const char16_t* turkish;
    const char16_t* english;
};

// 2.675 and 1.005 are stored as doubles slightly below those values, yet must give 2.68 and 1.01,
// so rounding has to follow the decimal digits and not the exact binary value. Sign and grouping
// depend on the rounded number: -0.001 becomes 0.00 without a minus, and 999.5 becomes 1,000 with
// a separator. In "0 %" the percent sign is plain text and does not multiply by a hundred.
const FormatCase kNumberCases[] = {
    // "0.00": at least one whole digit, two decimals, rounded a half away from zero.
    {2.5, "0.00", u"2,50", u"2.50"},
    {1234567.891, "0.00", u"1234567,89", u"1234567.89"},
    {1.234567, "0.00", u"1,23", u"1.23"},
    {0.005, "0.00", u"0,01", u"0.01"},
    {2.675, "0.00", u"2,68", u"2.68"},
    {1.005, "0.00", u"1,01", u"1.01"},
    {0.0049, "0.00", u"0,00", u"0.00"},
    {-0.001, "0.00", u"0,00", u"0.00"},
    {-12.345, "0.00", u"-12,35", u"-12.35"},
    {0.01, "0.00", u"0,01", u"0.01"},
    {99.995, "0.00", u"100,00", u"100.00"},
    {19.75, "0.00", u"19,75", u"19.75"},
    // "####": digits only, nothing for zero.
    {38426, "####", u"38426", u"38426"},
    {38426.75, "####", u"38427", u"38427"},
    {12.4, "####", u"12", u"12"},
    {0, "####", u"", u""},
    {0.4, "####", u"", u""},
    {-7.5, "####", u"-8", u"-8"},
    // "#,###" and "###,###": grouped whole numbers, nothing for zero.
    {1234567, "#,###", u"1.234.567", u"1,234,567"},
    {999.5, "#,###", u"1.000", u"1,000"},
    {512, "#,###", u"512", u"512"},
    {0, "#,###", u"", u""},
    {1500.4, "###,###", u"1.500", u"1,500"},
    {-2500, "#,###", u"-2.500", u"-2,500"},
    // "#.00" and "###.00": no whole digit below one.
    {0.5, "#.00", u",50", u".50"},
    {12.5, "###.00", u"12,50", u"12.50"},
    {33.333, "#.00", u"33,33", u"33.33"},
    {0, "#.00", u",00", u".00"},
    // "0" and "#" and literal text around the digits.
    {7.5, "0", u"8", u"8"},
    {6.5, "0", u"7", u"7"},
    {0.2, "0", u"0", u"0"},
    {3, "0000", u"0003", u"0003"},
    {45, "0 %", u"45 %", u"45 %"},
    {1.5, "0.0#", u"1,5", u"1.5"},
    {1.256, "0.0#", u"1,26", u"1.26"},
};

TEST(FormatNumber, PatternsUnderBothRegionalSettings)
{
    for (const FormatCase& c : kNumberCases) {
        const QString pattern = QString::fromLatin1(c.pattern);
        {
            RegionalScope scope(Region::Turkish);
            EXPECT_EQ(basic::Format(c.value, pattern), QString::fromUtf16(c.turkish))
                << c.value << " " << c.pattern;
        }
        RegionalScope scope(Region::English);
        EXPECT_EQ(basic::Format(c.value, pattern), QString::fromUtf16(c.english))
            << c.value << " " << c.pattern;
    }
}

TEST(FormatText, ANumberTextIsFormattedAndAnyOtherTextStays)
{
    // The text is read with the region's own signs before the pattern applies. In Turkish the dot
    // only groups, so 12.5 is read as 125 and 1.234,567 as 1234.567; in English the comma does the
    // same to 12,5. Empty text does not count as zero and stays empty.
    const struct {
        Region region;
        const char16_t* text;
        const char* pattern;
        const char16_t* expected;
    } cases[] = {
        {Region::Turkish, u"150", "0.00", u"150,00"},
        {Region::Turkish, u"12,5", "0.00", u"12,50"},
        {Region::Turkish, u"1.234,567", "0.00", u"1234,57"},
        {Region::Turkish, u"", "0.00", u""},
        {Region::Turkish, u"abc", "0.00", u"abc"},
        {Region::Turkish, u"12.5", "0.00", u"125,00"},
        {Region::Turkish, u"1250000", "###,###", u"1.250.000"},
        {Region::English, u"12.5", "0.00", u"12.50"},
        {Region::English, u"12,5", "0.00", u"125.00"},
        {Region::English, u"two", "####", u"two"},
        {Region::English, u" 7 ", "0.00", u"7.00"},
    };
    for (const auto& c : cases) {
        RegionalScope scope(c.region);
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(basic::Format(text, QString::fromLatin1(c.pattern)), QString::fromUtf16(c.expected))
            << nameOf(c.region) << " " << text.toStdString();
    }
}

TEST(FormatDate, DatePatternsAndNamedForms)
{
    const QDateTime moment(QDate(2004, 3, 5), QTime(14, 7, 9));
    // Here m means minutes after an hour or before seconds, and month elsewhere. A slash becomes
    // the region's date separator, but a dot stays a dot. AM/PM switches the hour to the 12-hour
    // clock. A digit pattern formats the day number: 5 March 2004 is 38051 and 14:07:09 adds about
    // 0.59, which rounds up to 38052. Quoted text is copied, so the d in "day " is not read as a
    // day.
    const struct {
        const char* pattern;
        const char* turkish;
        const char* english;
    } cases[] = {
        {"d.m.yy", "5.3.04", "5.3.04"},
        {"dd.mm.yyyy", "05.03.2004", "05.03.2004"},
        {"dd/mm/yyyy", "05.03.2004", "05/03/2004"},
        {"yyyy", "2004", "2004"},
        {"hh:mm", "14:07", "14:07"},
        {"hh:mm:ss", "14:07:09", "14:07:09"},
        {"h:nn", "14:07", "14:07"},
        {"mm:ss", "07:09", "07:09"},
        {"h:mm AM/PM", "2:07 PM", "2:07 PM"},
        {"Short Date", "05.03.2004", "3/5/2004"},
        {"Long Time", "14:07:09", "2:07:09 PM"},
        {"Short Time", "14:07", "14:07"},
        {"General Date", "05.03.2004 14:07:09", "3/5/2004 2:07:09 PM"},
        {"####", "38052", "38052"},
        {"\"day \"d", "day 5", "day 5"},
    };
    for (const auto& c : cases) {
        const QString pattern = QString::fromLatin1(c.pattern);
        {
            RegionalScope scope(Region::Turkish);
            EXPECT_EQ(basic::Format(moment, pattern).toStdString(), c.turkish) << c.pattern;
        }
        RegionalScope scope(Region::English);
        EXPECT_EQ(basic::Format(moment, pattern).toStdString(), c.english) << c.pattern;
    }
}

// Text order matches date order only while the numbers have equal length, which 10000 to 99999
// gives from 18 May 1927 to 13 October 2173. One day earlier is 9999, which sorts after 10000 as
// text. The time counts as well: 09:00 is 0.375 and rounds down, while from noon on the next day's
// number would appear.
TEST(FormatDate, DayNumbersSortAsTextForFiveDigitDays)
{
    RegionalScope scope(Region::Turkish);
    EXPECT_EQ(basic::Format(QDate(2005, 3, 15), QStringLiteral("####")), QStringLiteral("38426"));
    EXPECT_EQ(basic::Format(QDate(2008, 1, 1), QStringLiteral("####")), QStringLiteral("39448"));
    EXPECT_EQ(basic::Format(QDate(1927, 5, 18), QStringLiteral("####")), QStringLiteral("10000"));
    EXPECT_EQ(basic::Format(QDate(2173, 10, 13), QStringLiteral("####")), QStringLiteral("99999"));
    EXPECT_EQ(basic::Format(QDateTime(QDate(2004, 1, 15), QTime(9, 0)), QStringLiteral("####")),
              QStringLiteral("38001"));
}

} // namespace

// A day alone is formatted as the same day at midnight is, in every pattern and both regional
// settings, without going through a date-and-time value of the local zone.
TEST(FormatDate, ADayFormatsAsItsMidnight)
{
    const char* const patterns[] = {"d.m.yy", "dd.mm.yyyy", "dd/mm/yyyy", "yyyy", "hh:mm", "h:nn", "mm:ss",
                                    "h:mm AM/PM", "Short Date", "Long Time", "Short Time", "General Date",
                                    "####", "####.00", "\"day \"d"};
    // The days lie on both sides of day zero: 30 December 1899 has number 0, for which "####"
    // gives empty text, and the day in 1850 has a negative number. The comparison shows only that
    // both calls agree; fixed texts stand in DatePatternsAndNamedForms.
    for (const QDate day : {QDate(2004, 3, 5), QDate(1899, 12, 30), QDate(1850, 7, 1), QDate(2173, 10, 13)}) {
        for (const Region region : {Region::Turkish, Region::English}) {
            RegionalScope scope(region);
            for (const char* pattern : patterns)
                EXPECT_EQ(basic::Format(day, QString::fromLatin1(pattern)),
                          basic::Format(QDateTime(day, QTime(0, 0)), QString::fromLatin1(pattern)))
                    << pattern << " " << day.toString(Qt::ISODate).toStdString() << " " << nameOf(region);
        }
    }
}
