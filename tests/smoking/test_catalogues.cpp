// The test catalogue's save, the drug and side-effect catalogues' suggestions, and the control
// calendar.

#include "SmokingFixture.h"
#include "smoking/SmokeCatalogues.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace smokingtest;
using namespace smokecatalogue;

namespace {

// The catalogue functions are tested without any window. Each test opens its own session, because
// they work on the database that is already open.
class Catalogues : public ::testing::Test {
protected:
    void SetUp() override { setToday(QDate(2024, 6, 15)); }
};

// Reduces a list to its names in their order, so one comparison checks order, count and exact
// letter case.
QStringList names(const std::vector<smokecatalogue::Test>& tests)
{
    QStringList list;
    for (const smokecatalogue::Test& test : tests)
        list.append(test.name);
    return list;
}

QStringList names(const std::vector<Entry>& entries)
{
    QStringList list;
    for (const Entry& entry : entries)
        list.append(entry.name);
    return list;
}

TEST_F(Catalogues, TestsAreListedByPositionAndSavedInListOrder)
{
    addTest(u"B"_s, u"u"_s, 2);
    const qint64 a = addTest(u"A"_s, u"u"_s, 1);
    addTest(u"C"_s, u"u"_s, 3);
    const smokevisit::Session session;
    EXPECT_EQ(names(tests()), (QStringList{u"A"_s, u"B"_s, u"C"_s}));

    // Reordered, one renamed only in letter case, one renamed, one listed twice.
    saveTests({{u"C"_s, u"x"_s, {}, {}}, {u"a"_s, u"u"_s, {}, {}}, {u"D"_s, u"u"_s, {}, {}}, {u"C"_s, u"y"_s, {}, {}}});
    const std::vector<smokecatalogue::Test> saved = tests();
    // C is listed first with unit x and last with unit y; the last mention wins for both place and
    // unit, which gives a, D, C. B is missing from the saved list and is therefore gone.
    EXPECT_EQ(names(saved), (QStringList{u"a"_s, u"D"_s, u"C"_s}));
    EXPECT_EQ(saved.back().unit, u"y"_s);
    // A change of letter case alone keeps the row and its key, so looking up A still finds the
    // number given when it was added. Visits that refer to a test by number depend on this.
    EXPECT_EQ(smokevisit::testNumbersOf({u"A"_s}).front(), a);
}

TEST_F(Catalogues, ATypedPercentOrUnderscoreMatchesItselfOnly)
{
    addDrug(u"Nikotin %2"_s);
    addDrug(u"Nikotin 12"_s);
    addDrug(u"nikotin_bant"_s);
    addDrug(u"NikotinXbant"_s);
    const smokevisit::Session session;
    // Taken as a wildcard, the percent sign would also let Nikotin 12 through, and the underscore
    // below would match all four names.
    EXPECT_EQ(names(suggestions(Kind::Drug, u"Nikotin %"_s)), (QStringList{u"Nikotin %2"_s}));
    EXPECT_EQ(names(suggestions(Kind::Drug, u"nikotin_"_s)), (QStringList{u"nikotin_bant"_s}));
    // The capital dotted İ has to match the small i, as Turkish letter case requires, so all four
    // drugs are found.
    EXPECT_EQ(suggestions(Kind::Drug, u"NİKOTİN"_s).size(), 4u);
    EXPECT_TRUE(suggestions(Kind::Drug, u"Vareniklin"_s).empty());
}

TEST_F(Catalogues, EntriesAreAddedChangedAndDeletedByNameAndNumber)
{
    const smokevisit::Session session;
    const qint64 number = addEntry(Kind::SideEffect, {0, u"Bulantı"_s, u"metoklopramid"_s, {}, u"not"_s});
    EXPECT_EQ(entryNamed(Kind::SideEffect, u"bulantı"_s)->number, number);
    // The number passed is 0, so the entry is found by its name. Reading it back by its number
    // shows that the existing row was changed and no new one took its place.
    changeEntry(Kind::SideEffect, {0, u"Bulantı"_s, u"ondansetron"_s, {}, {}});
    EXPECT_EQ(entryNumbered(Kind::SideEffect, number)->dosage, u"ondansetron"_s);
    EXPECT_TRUE(deleteEntry(Kind::SideEffect, number));
    // Deleting a number that no longer exists is reported as false, not as an error.
    EXPECT_FALSE(deleteEntry(Kind::SideEffect, number));
    EXPECT_FALSE(entryNamed(Kind::SideEffect, u"Bulantı"_s));
}

TEST_F(Catalogues, TheCalendarKeepsTheNumbersOfItsRowsAndLeavesOutEmptyDays)
{
    {
        const smokevisit::Session session;
        // Each pair is a row number and its days. calendarDays returns just the days, so the gap
        // at row 2 cannot be seen there; the count for row number 3 below shows that the numbers
        // are kept and not closed up to 1 and 2.
        saveCalendar({{1, 7}, {3, 30}});
        EXPECT_EQ(calendarDays(), (std::vector<qint64>{7, 30}));
    }
    EXPECT_EQ(countRows(u"interval"_s, u"inter_num = ?"_s, 3), 1);
    const smokevisit::Session session;
    // Saving an empty calendar removes the rows saved before.
    saveCalendar({});
    EXPECT_TRUE(calendarDays().empty());
}

} // namespace
