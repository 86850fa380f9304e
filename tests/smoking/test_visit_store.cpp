// Saving a visit with its attempt and child rows in one transaction, each added row known by its
// own key; deleting a visit; a new attempt after a failed one; the earlier attempts.

#include "SmokingFixture.h"
#include "core/DatabaseHandles.h"
#include "platform/dao/Recordset.h"
#include "smoking/SmokeVisitStore.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace smokingtest;
using namespace smokevisit;

namespace {

// The tests fill a VisitSave, send it through saved() and read the rows back from the tables by
// their keys, so the stored data is checked as well as the returned SaveOutcome. A save from
// firstSave carries neither an attempt nor a visit number; later saves copy those numbers from the
// earlier outcome, and that decides between adding and updating. Store functions called directly
// run inside a Session held by the surrounding scope, while saved() holds its own.
class VisitStore : public ::testing::Test {
protected:
    void SetUp() override { setToday(QDate(2024, 6, 15)); }

    // A first save of a new visit of a person without an attempt.
    VisitSave firstSave() const
    {
        // The attempt and visit numbers are not set here, nor are the switches for child rows; a
        // test that saves results, drugs or side effects sets the matching switch itself.
        VisitSave save;
        save.person = person;
        save.height = u"172"_s;
        save.writeVisit = true;
        save.fields.date = QDate(2024, 6, 15);
        save.fields.complain = u"cough"_s;
        save.fields.co = u"12"_s;
        return save;
    }
};

SaveOutcome saved(const VisitSave& save)
{
    // The session needs a name: a temporary would end at the semicolon, before saveVisit runs. As
    // a local it lasts until the outcome has been built.
    const Session session;
    return saveVisit(save);
}

TEST_F(VisitStore, AFirstSaveCreatesTheAttemptAndTheVisitUnderTheirOwnKeys)
{
    // Rows of other people stored before and after keep their numbers apart.
    const qint64 other = addAttempt(u"Başka Kişi"_s, 1);
    const SaveOutcome outcome = saved(firstSave());
    ASSERT_FALSE(outcome.vanished);
    EXPECT_NE(outcome.attempt, other);
    EXPECT_EQ(fieldOf(u"Smoke"_s, u"sm_num"_s, outcome.attempt, u"name"_s).toString(), person);
    EXPECT_EQ(fieldOf(u"Smoke"_s, u"sm_num"_s, outcome.attempt, u"relapse"_s).toInt(), 1);
    EXPECT_EQ(fieldOf(u"Smoke"_s, u"sm_num"_s, outcome.attempt, u"height"_s).toString(), u"172"_s);
    EXPECT_EQ(fieldOf(u"Smoke"_s, u"sm_num"_s, outcome.attempt, u"date1"_s).toDate(), QDate(2024, 6, 15));
    EXPECT_EQ(fieldOf(u"Smoke"_s, u"sm_num"_s, outcome.attempt, u"createtime"_s).toDate(), QDate(2024, 6, 15));
    // The visit must point to the attempt created by the same save, whose key did not exist before
    // it.
    EXPECT_EQ(fieldOf(u"Smoke_Control"_s, u"smc_num"_s, outcome.visit, u"sm_num"_s).toLongLong(), outcome.attempt);
    EXPECT_EQ(fieldOf(u"Smoke_Control"_s, u"smc_num"_s, outcome.visit, u"complain"_s).toString(), u"cough"_s);
}

TEST_F(VisitStore, TheVisitJustAddedIsTheOneThisSaveAddedNotTheHighestNumber)
{
    const SaveOutcome first = saved(firstSave());
    // Another workstation's visit with a far higher number.
    const qint64 attempt = addAttempt(u"Başka Kişi"_s, 1);
    qint64 foreign = 0;
    for (int visit = 0; visit < 3; ++visit)
        foreign = addVisit(attempt, QDate(2024, 6, 14));
    VisitSave second = firstSave();
    // The attempt number is carried over but the visit number is not, so this save adds a second
    // visit to the same attempt.
    second.attempt = first.attempt;
    second.fields.complain = u"second"_s;
    const SaveOutcome outcome = saved(second);
    EXPECT_NE(outcome.visit, foreign);
    // Reading the complaint under the returned key shows that the key belongs to this save's row,
    // which a mere difference from the foreign number would not.
    EXPECT_EQ(fieldOf(u"Smoke_Control"_s, u"smc_num"_s, outcome.visit, u"complain"_s).toString(), u"second"_s);
}

TEST_F(VisitStore, TestResultsAreAddedOnceAndThenUpdatedInPlace)
{
    addTest(u"Hb"_s, u"g/dl"_s, 1);
    addTest(u"Glukoz"_s, u"mg/dl"_s, 2);
    VisitSave save = firstSave();
    save.writeTests = true;
    // The 0 says that the result has no row yet. Glukoz has no value but still gets a row, hence
    // two rows and two numbers.
    save.results = {{u"Hb"_s, u"13"_s, 0}, {u"Glukoz"_s, QString(), 0}};
    const SaveOutcome first = saved(save);
    ASSERT_EQ(first.resultNumbers.size(), 2u);
    EXPECT_EQ(countRows(u"Resuld"_s, u"smc_num = ?"_s, first.visit), 2);

    save.attempt = first.attempt;
    save.visit = first.visit;
    // The returned numbers are in the order of the results sent: index 0 is Hb, index 1 is Glukoz.
    // Passing them back makes the save update those rows.
    save.results = {{u"Hb"_s, u"14"_s, first.resultNumbers[0]}, {u"Glukoz"_s, u"95"_s, first.resultNumbers[1]}};
    const SaveOutcome second = saved(save);
    // Equal numbers and an unchanged count of 2 together rule out that rows were added beside the
    // old ones.
    EXPECT_EQ(second.resultNumbers, first.resultNumbers);
    EXPECT_EQ(countRows(u"Resuld"_s, u"smc_num = ?"_s, first.visit), 2);
    EXPECT_EQ(fieldOf(u"Resuld"_s, u"res_num"_s, first.resultNumbers[1], u"Resuld"_s).toString(), u"95"_s);
}

TEST_F(VisitStore, DrugRowsAreReplacedAndThoseOfDeletedCatalogueEntriesAreKept)
{
    const qint64 nicotine = addDrug(u"Nikotin bandı"_s);
    addDrug(u"Bupropion"_s);
    VisitSave save = firstSave();
    save.writeDrugs = true;
    save.drugs = {{u"Nikotin bandı"_s, u"21 mg"_s, u"1"_s}, {u"Bupropion"_s, u"150 mg"_s, u"2"_s}};
    const SaveOutcome first = saved(save);
    EXPECT_EQ(countRows(u"prescription"_s, u"smc_num = ?"_s, first.visit), 2);

    // The catalogue loses a drug; the visit's record of it stays through the next save.
    {
        // The inner scope ends this session before the next save opens its own.
        const Session session;
        dbSmoke.Execute(u"DELETE FROM Drug WHERE drug_num = ?"_s, {nicotine});
    }
    save.attempt = first.attempt;
    save.visit = first.visit;
    // writeDrugs is still true, so the empty list is a real instruction: the Bupropion row goes,
    // while the row whose catalogue entry was deleted stays, and 2 rows become 1.
    save.drugs = {};
    saved(save);
    EXPECT_EQ(countRows(u"prescription"_s, u"smc_num = ?"_s, first.visit), 1);
    EXPECT_EQ(countRows(u"prescription"_s, u"drug_num = ?"_s, nicotine), 1);
}

TEST_F(VisitStore, AVisitDeletedElsewhereIsReportedAndNothingIsWritten)
{
    const SaveOutcome first = saved(firstSave());
    {
        const Session session;
        deleteVisit(first.visit);
    }
    VisitSave save = firstSave();
    save.attempt = first.attempt;
    save.visit = first.visit;
    // A height other than the stored 172 is needed here; with the same value, a write to the
    // attempt row could not be noticed.
    save.height = u"180"_s;
    const SaveOutcome outcome = saved(save);
    EXPECT_TRUE(outcome.vanished);
    EXPECT_EQ(countRows(u"Smoke_Control"_s), 0);
    // The attempt row of the same transaction was not written either.
    EXPECT_EQ(fieldOf(u"Smoke"_s, u"sm_num"_s, first.attempt, u"height"_s).toString(), u"172"_s);
}

TEST_F(VisitStore, DeletingAVisitTakesItsResultsDrugsAndSideEffectsAndLeavesTheAttempt)
{
    addTest(u"Hb"_s, u"g/dl"_s, 1);
    addDrug(u"Bupropion"_s);
    addSideEffect(u"Uykusuzluk"_s);
    VisitSave save = firstSave();
    save.writeTests = save.writeDrugs = save.writeSideEffects = true;
    save.results = {{u"Hb"_s, u"13"_s, 0}};
    save.drugs = {{u"Bupropion"_s, u"150 mg"_s, u"1"_s}};
    save.sideEffects = {{u"Uykusuzluk"_s, u"melatonin"_s}};
    const SaveOutcome outcome = saved(save);
    {
        const Session session;
        deleteVisit(outcome.visit);
    }
    // The table name is added to the message because the four checks share one line.
    for (const QString& table : {u"Smoke_Control"_s, u"Resuld"_s, u"prescription"_s, u"sec"_s})
        EXPECT_EQ(countRows(table), 0) << table.toStdString();
    EXPECT_EQ(countRows(u"Smoke"_s), 1);
}

TEST_F(VisitStore, ANewAttemptNumbersTheOldOneAndStartsTheNext)
{
    const qint64 failed = addAttempt(person, 1, u"-"_s);
    std::optional<qint64> next;
    {
        const Session session;
        // The last argument is the failed attempt's own number, 1; it becomes the suffix of the
        // old name, and the new attempt gets 2.
        next = startNewAttempt(person, failed, 1);
    }
    ASSERT_TRUE(next);
    EXPECT_EQ(fieldOf(u"Smoke"_s, u"sm_num"_s, failed, u"name"_s).toString(), person + u"(1)"_s);
    EXPECT_EQ(fieldOf(u"Smoke"_s, u"sm_num"_s, failed, u"final"_s).toString(), u"-"_s);
    EXPECT_EQ(fieldOf(u"Smoke"_s, u"sm_num"_s, *next, u"name"_s).toString(), person);
    EXPECT_EQ(fieldOf(u"Smoke"_s, u"sm_num"_s, *next, u"relapse"_s).toInt(), 2);
    EXPECT_EQ(fieldOf(u"Smoke"_s, u"sm_num"_s, *next, u"final"_s).toString(), QString());

    const Session session;
    // The renamed attempt no longer has the plain name, so the current attempt is the new one and
    // the old one appears only among the earlier attempts.
    EXPECT_EQ(currentAttempt(person)->number, *next);
    const std::vector<Attempt> earlier = earlierAttempts(person);
    ASSERT_EQ(earlier.size(), 1u);
    EXPECT_EQ(earlier.front().relapse, 1);
}

TEST_F(VisitStore, EarlierAttemptsOfAnotherPersonWhoseNameBeginsAlikeAreNotListed)
{
    // Here the name goes on before the bracket. The next row has the right name, but its suffix 2
    // disagrees with its attempt number 1. Neither may be listed.
    addAttempt(person + u" Yılmaz(1)"_s, 1);
    addAttempt(person + u"(2)"_s, 1); // a number that is not its own
    const Session session;
    EXPECT_TRUE(earlierAttempts(person).empty());
}

TEST_F(VisitStore, VisitsAreListedInDateOrder)
{
    // The visits are added as May, March, April, so neither the order of adding nor its reverse
    // gives the expected list.
    const qint64 attempt = addAttempt(person, 1);
    const qint64 late = addVisit(attempt, QDate(2024, 5, 3));
    const qint64 early = addVisit(attempt, QDate(2024, 3, 1));
    const qint64 middle = addVisit(attempt, QDate(2024, 4, 2));
    const Session session;
    const std::vector<ListedVisit> visits = visitsOf(attempt);
    ASSERT_EQ(visits.size(), 3u);
    EXPECT_EQ(visits[0].number, early);
    EXPECT_EQ(visits[1].number, middle);
    EXPECT_EQ(visits[2].number, late);
}

} // namespace
