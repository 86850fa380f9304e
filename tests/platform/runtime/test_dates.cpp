/*
 * Checks the conversions between dates, day numbers and text in both directions, under Turkish and
 * English settings. The day-number tests fix the arithmetic: day zero, the fraction as time of day
 * and rounding to the millisecond. The date tables pair a region and a text with the date it must
 * give, or with an empty result, and a RegionalScope installs that region before the call. A time
 * without a date falls on 30 December 1899, day zero, so that day recurs among the expected
 * values.
 */
#include "RegionalScope.h"
#include "platform/runtime/DateSerial.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace {

// One unit is a day and the fraction is the time of day, so 18:00 on day 36526 is 36526.75. Below
// zero the fraction still counts forward from midnight: 29 December 1899 at 06:00 is -1.25, day -1
// and a quarter, where a plain floor would give day -2 at 18:00. 1 March 1900 is 61 because 1900
// had no 29 February.
TEST(DateSerial, CountsDaysFrom30December1899)
{
    const struct {
        QDateTime moment;
        double serial;
    } cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0},
        {QDateTime(QDate(1899, 12, 31), QTime(0, 0)), 1},
        {QDateTime(QDate(1900, 3, 1), QTime(0, 0)), 61},
        {QDateTime(QDate(2000, 1, 1), QTime(0, 0)), 36526},
        {QDateTime(QDate(2005, 3, 15), QTime(0, 0)), 38426},
        {QDateTime(QDate(2000, 1, 1), QTime(18, 0)), 36526.75},
        {QDateTime(QDate(1899, 12, 30), QTime(12, 0)), 0.5},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
        {QDateTime(QDate(1800, 1, 1), QTime(0, 0)), -36522},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(basic::dateSerial(c.moment), c.serial) << c.moment.toString().toStdString();
        EXPECT_EQ(basic::dateFromSerial(c.serial), c.moment) << c.serial;
    }
    EXPECT_DOUBLE_EQ(basic::dateSerial(QDate(2008, 1, 1)), 39448);
}

// 14:30 is 0.6041666... of a day, which a double cannot hold exactly, so the way back has to round
// to the millisecond. The second value lacks 0.0000000001 of a day, about 0.009 ms; it rounds to
// 24:00, which QTime cannot represent, so the day goes up by one.
TEST(DateSerial, TimesRoundTripToTheMillisecond)
{
    const QDateTime moment(QDate(2026, 12, 16), QTime(14, 30, 0));
    EXPECT_EQ(basic::dateFromSerial(basic::dateSerial(moment)), moment);
    // Just before midnight rounds into the next day rather than giving an invalid time.
    EXPECT_EQ(basic::dateFromSerial(36526.9999999999), QDateTime(QDate(2000, 1, 2), QTime(0, 0)));
}

TEST(DateText, ShortDateAndDefaultDateText)
{
    // These three values bring out the three forms of CStr: a midnight time is left out, day zero
    // is left out, and otherwise both parts are written.
    const QDateTime midnight(QDate(2005, 3, 15), QTime(0, 0));
    const QDateTime afternoon(QDate(2005, 3, 15), QTime(14, 30, 5));
    const QDateTime timeOnly(QDate(1899, 12, 30), QTime(9, 30));
    {
        RegionalScope scope(Region::Turkish);
        EXPECT_EQ(basic::shortDateText(QDate(2005, 3, 5)), QStringLiteral("05.03.2005"));
        EXPECT_EQ(basic::CStr(midnight), QStringLiteral("15.03.2005"));
        EXPECT_EQ(basic::CStr(afternoon), QStringLiteral("15.03.2005 14:30:05"));
        EXPECT_EQ(basic::CStr(timeOnly), QStringLiteral("09:30:00"));
        EXPECT_EQ(basic::longTimeText(QTime(9, 30)), QStringLiteral("09:30:00"));
    }
    // The Turkish scope has ended by now. A RegionalScope keeps no copy of earlier settings and
    // its destructor resets them, so scopes follow one another; a nested one would take the outer
    // region away when it ended.
    RegionalScope scope(Region::English);
    EXPECT_EQ(basic::shortDateText(QDate(2005, 3, 5)), QStringLiteral("3/5/2005"));
    EXPECT_EQ(basic::CStr(midnight), QStringLiteral("3/15/2005"));
    EXPECT_EQ(basic::CStr(afternoon), QStringLiteral("3/15/2005 2:30:05 PM"));
    EXPECT_EQ(basic::CStr(timeOnly), QStringLiteral("9:30:00 AM"));
}

struct DateParseCase {
    Region region;
    const char* text;
    QDateTime expected; // invalid: not a date
};

TEST(DateText, ReadsDatesInTheRegionalOrder)
{
    const QTime midnight(0, 0);
    // Slashes and dashes follow the region: 3-4-2005 is 4 March in English, 5-3-04 is 5 March in
    // Turkish. A date that does not fit its order is refused, not swapped, as 15/3/2005 in
    // English. A four-digit first part means year, month, day in both regions. Two-digit years
    // turn at 30: 29 gives 2029 and 30 gives 1930. Outer spaces are ignored, a space inside the
    // date is not, and separators may differ within one date.
    const DateParseCase cases[] = {
        {Region::Turkish, "15.03.1980", QDateTime(QDate(1980, 3, 15), midnight)},
        {Region::Turkish, "15.3.1980", QDateTime(QDate(1980, 3, 15), midnight)},
        {Region::Turkish, " 5/3/2004 ", QDateTime(QDate(2004, 3, 5), midnight)},
        {Region::Turkish, "5-3-04", QDateTime(QDate(2004, 3, 5), midnight)},
        {Region::Turkish, "1.1.29", QDateTime(QDate(2029, 1, 1), midnight)},
        {Region::Turkish, "1.1.30", QDateTime(QDate(1930, 1, 1), midnight)},
        {Region::Turkish, "2005-03-15", QDateTime(QDate(2005, 3, 15), midnight)},
        {Region::Turkish, "15.03.2005 14:30:05", QDateTime(QDate(2005, 3, 15), QTime(14, 30, 5))},
        {Region::Turkish, "15.03.2005 14:30", QDateTime(QDate(2005, 3, 15), QTime(14, 30))},
        {Region::Turkish, "09:30:00", QDateTime(QDate(1899, 12, 30), QTime(9, 30))},
        {Region::Turkish, "29.02.2024", QDateTime(QDate(2024, 2, 29), midnight)},
        {Region::Turkish, "29.02.2025", QDateTime()},
        {Region::Turkish, "3/15/2005", QDateTime()},
        {Region::Turkish, "31.04.2005", QDateTime()},
        {Region::Turkish, "15.03", QDateTime()},
        {Region::Turkish, "1980", QDateTime()},
        {Region::Turkish, "", QDateTime()},
        {Region::Turkish, "abc", QDateTime()},
        {Region::Turkish, "15.03.2005 25:00", QDateTime()},
        {Region::Turkish, "15.03.2005 x", QDateTime()},
        {Region::Turkish, "12345.1.1", QDateTime()},
        {Region::Turkish, "1.123.2005", QDateTime()},
        {Region::Turkish, "15.03.12005", QDateTime()},
        {Region::Turkish, "15.03.2005.", QDateTime()},
        {Region::Turkish, "15..2005", QDateTime()},
        {Region::Turkish, "15. 03.2005", QDateTime()},
        {Region::Turkish, "15.03-2005", QDateTime(QDate(2005, 3, 15), midnight)},
        {Region::English, "3/15/2005", QDateTime(QDate(2005, 3, 15), midnight)},
        {Region::English, "15/3/2005", QDateTime()},
        // Dots write day, month and year whatever the regional order.
        {Region::English, "15.03.1961", QDateTime(QDate(1961, 3, 15), midnight)},
        {Region::English, "3.4.2005", QDateTime(QDate(2005, 4, 3), midnight)},
        {Region::English, "15.03.1961 2:30 PM", QDateTime(QDate(1961, 3, 15), QTime(14, 30))},
        {Region::English, "3.15.2005", QDateTime()},
        {Region::English, "3-4-2005", QDateTime(QDate(2005, 3, 4), midnight)},
        {Region::English, "1961.03.15", QDateTime(QDate(1961, 3, 15), midnight)},
        {Region::English, "3/15/2005 2:30:05 PM", QDateTime(QDate(2005, 3, 15), QTime(14, 30, 5))},
        {Region::English, "3/15/2005 12:10:00 AM", QDateTime(QDate(2005, 3, 15), QTime(0, 10))},
        {Region::English, "9:30:00 AM", QDateTime(QDate(1899, 12, 30), QTime(9, 30))},
        {Region::English, "13:00 PM", QDateTime()},
    };
    for (const DateParseCase& c : cases) {
        RegionalScope scope(c.region);
        const QString text = QString::fromLatin1(c.text);
        const auto parsed = basic::parseDate(text);
        EXPECT_EQ(parsed.has_value(), c.expected.isValid()) << nameOf(c.region) << " " << c.text;
        EXPECT_EQ(basic::IsDate(text), c.expected.isValid()) << nameOf(c.region) << " " << c.text;
        // Reading *parsed from an empty optional is undefined, hence the guard. A row where only
        // one side has a date was already reported above, since EXPECT_EQ lets the loop go on.
        if (parsed && c.expected.isValid()) {
            EXPECT_EQ(*parsed, c.expected) << nameOf(c.region) << " " << c.text;
        }
    }
}

TEST(DateText, EveryWrittenDateReadsBack)
{
    for (const Region region : {Region::Turkish, Region::English}) {
        RegionalScope scope(region);
        // The moments stop at whole seconds because the written text carries no smaller unit.
        // Midnight gives a text without a time; noon and 00:00:01 both fall in the twelve o'clock
        // hour, where a 12-hour clock tells them apart by AM and PM.
        for (const QDateTime& moment :
             {QDateTime(QDate(1927, 5, 18), QTime(0, 0)), QDateTime(QDate(2026, 12, 16), QTime(23, 59, 59)),
              QDateTime(QDate(2000, 1, 1), QTime(12, 0)), QDateTime(QDate(2000, 1, 1), QTime(0, 0, 1))})
            EXPECT_EQ(basic::CDate(basic::CStr(moment)), moment)
                << nameOf(region) << basic::CStr(moment).toStdString();
    }
}

// The two functions differ over a time in the text. parseDay takes a date alone and returns
// nullopt for anything more, while dateOfText drops the time and throws when the text cannot be
// read. For a time alone dateOfText gives day zero, not an error.
TEST(DateText, TheDayOfATextIsItsDatePart)
{
    RegionalScope scope(Region::Turkish);
    EXPECT_EQ(basic::parseDay(QStringLiteral(" 15.03.2005 ")), QDate(2005, 3, 15));
    EXPECT_EQ(basic::parseDay(QStringLiteral("15.03.2005 14:30")), std::nullopt);
    EXPECT_EQ(basic::parseDay(QStringLiteral("09:30")), std::nullopt);
    EXPECT_EQ(basic::parseDay(QStringLiteral("31.04.2005")), std::nullopt);

    EXPECT_EQ(basic::dateOfText(QStringLiteral("15.03.2005")), QDate(2005, 3, 15));
    EXPECT_EQ(basic::dateOfText(QStringLiteral("15.03.2005 14:30")), QDate(2005, 3, 15));
    EXPECT_EQ(basic::dateOfText(QStringLiteral("09:30:00")), QDate(1899, 12, 30));
    EXPECT_THROW(basic::dateOfText(QStringLiteral("15.03")), basic::RuntimeError);
}

TEST(DateText, CDateRefusesATextThatIsNoDate)
{
    RegionalScope scope(Region::Turkish);
    // EXPECT_THROW would check only the type, so the error is caught by hand to compare its
    // number. If CDate returns, FAIL records that and leaves the test.
    try {
        basic::CDate(QStringLiteral("1.1.80x"));
        FAIL() << "no error";
    } catch (const basic::RuntimeError& error) {
        EXPECT_EQ(error.number(), basic::TypeMismatch);
    }
}

} // namespace

// What a user types into a date box: every form the date reader takes, and the digits alone
// in the regional order with a two- or four-digit year; anything else is no date, never
// another date (a day or month beyond its range is not carried over).
TEST(TypedDates, DigitsAloneAndEveryWrittenFormReadAsTheDayMeant)
{
    struct Case {
        Region region;
        const char* typed;
        std::optional<QDate> meant;
    };
    // Digits alone are cut by their count: eight hold a four-digit year, six a two-digit one, and
    // four, seven or nine are refused. The region gives the order, so 15112025 is 15 November in
    // Turkish. Short years turn at 30 here too. Unlike parseDate, this reader refuses a date
    // followed by a time.
    const Case cases[] = {
        {Region::Turkish, "15112025", QDate(2025, 11, 15)},
        {Region::Turkish, "151125", QDate(2025, 11, 15)},
        {Region::Turkish, "15.11.2025", QDate(2025, 11, 15)},
        {Region::Turkish, "5.3.26", QDate(2026, 3, 5)},
        {Region::Turkish, " 05/03/2026 ", QDate(2026, 3, 5)},
        {Region::Turkish, "2026-03-05", QDate(2026, 3, 5)},
        {Region::Turkish, "010129", QDate(2029, 1, 1)},
        {Region::Turkish, "010130", QDate(1930, 1, 1)},
        {Region::English, "11152025", QDate(2025, 11, 15)},
        {Region::English, "111525", QDate(2025, 11, 15)},
        {Region::English, "3/5/2026", QDate(2026, 3, 5)},
        {Region::English, "15.11.2025", QDate(2025, 11, 15)},
        {Region::English, "15112025", std::nullopt}, // month 15
        {Region::Turkish, "31022025", std::nullopt},
        {Region::Turkish, "32.01.2025", std::nullopt},
        {Region::Turkish, "1511", std::nullopt},
        {Region::Turkish, "1511202", std::nullopt},
        {Region::Turkish, "151120251", std::nullopt},
        {Region::Turkish, "15.11.", std::nullopt},
        {Region::Turkish, "", std::nullopt},
        {Region::Turkish, "15.11.2025 10:00", std::nullopt},
        {Region::Turkish, "15a11a2025", std::nullopt},
    };
    for (const Case& c : cases) {
        RegionalScope scope(c.region);
        SCOPED_TRACE(nameOf(c.region) + " \"" + c.typed + "\"");
        EXPECT_EQ(basic::parseTypedDay(QString::fromLatin1(c.typed)), c.meant);
    }
}

TEST(TypedDates, TimesAsTypedIntoATimeBox)
{
    // Without a separator, one or two digits are an hour; with three or four the last two are
    // minutes, so 930 is 9:30. Five are refused. After a separator a single digit stands for
    // itself: 8:5 is 8:05, not 8:50. A trailing colon is refused although 14 alone is accepted.
    const std::pair<const char*, std::optional<QTime>> cases[] = {
        {"14:30", QTime(14, 30)}, {"1430", QTime(14, 30)}, {"930", QTime(9, 30)},  {"9.05", QTime(9, 5)},
        {"14", QTime(14, 0)},     {"0", QTime(0, 0)},      {"8:5", QTime(8, 5)},   {"23:59:59", QTime(23, 59, 59)},
        {"24:00", std::nullopt},  {"14:60", std::nullopt}, {"12345", std::nullopt}, {"14:", std::nullopt},
        {"", std::nullopt},       {"ab", std::nullopt},    {"1:2:3:4", std::nullopt},
    };
    for (const auto& [typed, meant] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(basic::parseTypedTime(QString::fromLatin1(typed)), meant);
    }
}
