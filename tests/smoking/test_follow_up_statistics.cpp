// The participation and outcome statistics over a small fixture with worked counts: every
// attempt counted, open ones dropped out only past the programme and its margin, the shares of
// their bases; the concluded attempts broken down by sex, Fagerström score, cigarettes a day,
// years of smoking and CO at the first visit.

#include "FollowUpFixture.h"

#include "core/DatabaseHandles.h"
#include "platform/controls/Grid.h"
#include "platform/print/WinColor.h"
#include "platform/ui/Windows.h"
#include "smoking/FollowUp.h"
#include "smoking/SmokeDatabaseScope.h"
#include "smoking/frmsmoklist.h"
#include "support/TestToday.h"

#include <QRadioButton>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {

using testclock::today;

// Eight attempts, each chosen to land in a known row of the two tables. Ahmet, Bora, Can and Hale
// have no outcome and matter only to the participation counts; Deniz, Ece, Fatma and Gamze are
// concluded and are the base of the outcome table. Changing one attempt shifts counts and
// percentages in several tests, so the expected figures have to be worked out again.
class FollowUpStatistics : public ::testing::Test {
protected:
    void SetUp() override
    {
        followuptest::setToday(today);
        followuptest::loadMain(QStringLiteral("Zeki Ak"), QStringLiteral("1970"), 1);
        followuptest::setCalendar({30, 60}); // 90 days: dropped out from 151 days after quitting

        // Ahmet and Bora stand on either side of the limit: 151 days is dropped out, 150 is still
        // followed.
        followuptest::addAttempt(QStringLiteral("Ahmet"), {{"date1", dao::Value(today.addDays(-151))}});
        followuptest::addAttempt(QStringLiteral("Bora"), {{"date1", dao::Value(today.addDays(-150))}});
        followuptest::addAttempt(QStringLiteral("Can"));
        const qint64 deniz = followuptest::addAttempt(
            QStringLiteral("Deniz"), {{"final", dao::Value(QStringLiteral("+"))},
                                      {"date1", dao::Value(QDate(2014, 1, 1))},
                                      {"FTT", dao::Value(QStringLiteral("7"))},
                                      {"FTTnum", dao::Value(QStringLiteral("0000001000000000000"))},
                                      {"date0", dao::Value(QStringLiteral("1990"))}});
        // The later visit is added first on purpose: the visit of 1 January with 6,9 must decide
        // the CO row, not the 25 entered before it.
        followuptest::addVisit(deniz, QDate(2014, 2, 1), {{"CO", dao::Value(QStringLiteral("25"))}});
        followuptest::addVisit(deniz, QDate(2014, 1, 1), {{"CO", dao::Value(QStringLiteral("6,9"))}});
        // Ece has an empty start year and no visits, so she falls into the rows for a value not
        // stated, 19 for the years and 24 for the CO.
        followuptest::addAttempt(QStringLiteral("Ece"), {{"final", dao::Value(QStringLiteral("+"))},
                                                         {"date1", dao::Value(QDate(2014, 1, 1))},
                                                         {"FTT", dao::Value(QStringLiteral("8"))},
                                                         {"FTTnum", dao::Value(QString())},
                                                         {"date0", dao::Value(QString())}});
        // Fatma's score of 12 is counted in none of the score rows 5 to 10. Her years, 2014 less
        // 2004, are exactly 10 and so still belong to row 15.
        const qint64 fatma = followuptest::addAttempt(
            QStringLiteral("Fatma"), {{"final", dao::Value(QStringLiteral("-"))},
                                      {"date1", dao::Value(QDate(2014, 1, 1))},
                                      {"FTT", dao::Value(QStringLiteral("12"))},
                                      {"FTTnum", dao::Value(QStringLiteral("0000000100000000000"))},
                                      {"date0", dao::Value(QStringLiteral("2004"))}});
        // The first visit has an empty CO, which puts her in row 24; the 30 of the later visit
        // must not be used in its place.
        followuptest::addVisit(fatma, QDate(2014, 1, 1), {{"CO", dao::Value(QString())}});
        followuptest::addVisit(fatma, QDate(2014, 3, 1), {{"CO", dao::Value(QStringLiteral("30"))}});
        // An outcome of a single space counts as concluded but as neither successful nor failed,
        // which is why the concluded number 4 while successes and failures add up to 3.
        const qint64 gamze = followuptest::addAttempt(
            QStringLiteral("Gamze"), {{"final", dao::Value(QStringLiteral(" "))},
                                      {"date1", dao::Value(QDate(2014, 1, 1))},
                                      {"FTT", dao::Value(QString())},
                                      {"FTTnum", dao::Value(QStringLiteral("0000000010000000000"))},
                                      {"date0", dao::Value(QStringLiteral("1983"))}});
        followuptest::addVisit(gamze, QDate(2014, 1, 1), {{"CO", dao::Value(QStringLiteral("10,5"))}});
        // A null outcome is not a conclusion. Although Hale quit 400 days ago, only one attempt is
        // expected as dropped out, so she is among the followed.
        followuptest::addAttempt(QStringLiteral("Hale"),
                                 {{"final", dao::Value()}, {"date1", dao::Value(today.addDays(-400))}});
        followuptest::addCard(QStringLiteral("Deniz"), QStringLiteral("1"));
        followuptest::addCard(QStringLiteral("Ece"), QStringLiteral("0"));
        followuptest::addCard(QStringLiteral("Fatma"), QStringLiteral("2"));
    }

    // The cells of a row without column 0, which holds the row's title.
    static QStringList row(const controls::Grid& grid, int index)
    {
        QStringList cells;
        for (int column = 1; column < grid.Cols(); ++column)
            cells << grid.TextMatrix(index, column);
        return cells;
    }
};

TEST_F(FollowUpStatistics, ParticipationCountsEveryAttempt)
{
    const smoking::ParticipationCounts counts = smoking::participationCounts(today);
    EXPECT_EQ(counts.all, 8);
    EXPECT_EQ(counts.droppedOut, 1);
    EXPECT_EQ(counts.concluded, 4);
    EXPECT_EQ(counts.successful, 2);
    EXPECT_EQ(counts.failed, 1);
    // What is left of all attempts after the dropped out and the concluded: 8 - 1 - 4 = 3.
    EXPECT_EQ(counts.followed(), 3);

    frmsmoklist& window = ui::Windows::get<frmsmoklist>();
    window.TabStrip1->setCurrentIndex(3);
    const controls::Grid& grid = *window.msgrid2;
    ASSERT_EQ(grid.Rows(), 7);
    EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("Kişi"));
    EXPECT_EQ(grid.TextMatrix(3, 0), QStringLiteral("Takibi Devam Eden"));
    EXPECT_EQ(row(grid, 1), (QStringList{QStringLiteral("8"), QStringLiteral("100"), QString(), QString()}));
    EXPECT_EQ(row(grid, 2), (QStringList{QStringLiteral("1"), QStringLiteral("12,5"), QString(), QString()}));
    // The first percentage is of all attempts: 3 of 8 is 37,5. Trailing zeros are left off in this
    // table, unlike in the outcome table.
    EXPECT_EQ(row(grid, 3), (QStringList{QStringLiteral("3"), QStringLiteral("37,5"), QStringLiteral("100"), QString()}));
    // The second percentage leaves out the dropped out: 4 of the remaining 7 is 57,14.
    EXPECT_EQ(row(grid, 4), (QStringList{QStringLiteral("4"), QStringLiteral("50"), QStringLiteral("57,14"),
                                         QStringLiteral("100")}));
    // The last column is a share of the concluded alone: 2 of 4 here, 1 of 4 in the next row.
    EXPECT_EQ(row(grid, 5), (QStringList{QStringLiteral("2"), QStringLiteral("25"), QString(), QStringLiteral("50")}));
    EXPECT_EQ(row(grid, 6), (QStringList{QStringLiteral("1"), QStringLiteral("12,5"), QString(), QStringLiteral("25")}));
    ui::unload(&window);
}

// With no attempts every base is zero. The shares that would divide by it stay empty, while the
// three cells that are 100 by definition are written regardless.
TEST(ParticipationOfAnEmptyFile, ShowsOnlyTheFixedHundreds)
{
    followuptest::setToday(today);
    followuptest::loadMain(QStringLiteral("Zeki Ak"), QStringLiteral("1970"), 1);
    frmsmoklist& window = ui::Windows::get<frmsmoklist>();
    window.istatistik();
    const controls::Grid& grid = *window.msgrid2;
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("0"));
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("100"));
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("0"));
    EXPECT_EQ(grid.TextMatrix(3, 3), QStringLiteral("100"));
    EXPECT_EQ(grid.TextMatrix(4, 4), QStringLiteral("100"));
    for (int r = 2; r <= 6; ++r)
        EXPECT_TRUE(grid.TextMatrix(r, 2).isEmpty()) << r;
    EXPECT_TRUE(grid.TextMatrix(4, 3).isEmpty());
    ui::unload(&window);
}

TEST_F(FollowUpStatistics, OutcomesBreakTheConcludedAttemptsDownByClass)
{
    frmsmoklist& window = ui::Windows::get<frmsmoklist>();
    window.TabStrip1->setCurrentIndex(3);
    window.Opsonuclanan->click();
    const controls::Grid& grid = *window.msgrid2;
    ASSERT_EQ(grid.Rows(), 25);
    ASSERT_EQ(grid.Cols(), 7);
    // Takes the total, successful and failed counts of a row; the even columns between them hold
    // the percentages.
    const auto counts = [&grid](int index) {
        return QStringList{grid.TextMatrix(index, 1), grid.TextMatrix(index, 3), grid.TextMatrix(index, 5)};
    };
    const auto of = [](const char* total, const char* good, const char* bad) {
        return QStringList{QString::fromLatin1(total), QString::fromLatin1(good), QString::fromLatin1(bad)};
    };
    // The total is one more than successes and failures together because of Gamze, who appears in
    // the rows below as "1" with two empty cells.
    EXPECT_EQ(counts(1), of("4", "2", "1"));
    // Rows 2 to 4 add up to 3, not 4: Gamze has no card, so her sex is unknown and no row takes
    // her.
    EXPECT_EQ(counts(2), of("1", "1", ""));
    EXPECT_EQ(counts(3), of("1", "1", ""));
    EXPECT_EQ(counts(4), of("1", "", "1"));
    EXPECT_EQ(counts(5), of("1", "1", ""));
    EXPECT_EQ(counts(6), of("1", "1", ""));
    for (const int empty : {7, 8, 9, 16, 21, 23})
        EXPECT_EQ(counts(empty), of("", "", "")) << empty;
    // Gamze's empty score. With Fatma's 12 left out, rows 5 to 10 hold three of the four attempts.
    EXPECT_EQ(counts(10), of("1", "", ""));
    EXPECT_EQ(counts(11), of("1", "1", ""));
    EXPECT_EQ(counts(12), of("1", "", "1"));
    EXPECT_EQ(counts(13), of("1", "", ""));
    EXPECT_EQ(counts(14), of("1", "1", ""));
    EXPECT_EQ(counts(15), of("1", "", "1"));
    // Deniz with 24 years, 1990 to 2014; the next row is Gamze with 31, from 1983.
    EXPECT_EQ(counts(17), of("1", "1", ""));
    EXPECT_EQ(counts(18), of("1", "", ""));
    EXPECT_EQ(counts(19), of("1", "1", ""));
    EXPECT_EQ(counts(20), of("1", "1", ""));
    EXPECT_EQ(counts(22), of("1", "", ""));
    // Ece without a visit and Fatma with an empty CO share this row, one success and one failure.
    EXPECT_EQ(counts(24), of("2", "1", "1"));

    // Each percentage is of its own column's total: 1 of 4 concluded here, 1 of 2 successes in
    // column 4, 1 of 1 failures in column 6.
    EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("25,00"));
    EXPECT_EQ(grid.TextMatrix(2, 4), QStringLiteral("50,00"));
    EXPECT_EQ(grid.TextMatrix(4, 6), QStringLiteral("100,00"));
    EXPECT_EQ(grid.TextMatrix(24, 2), QStringLiteral("50,00"));
    // The total row gets no percentage, and neither does a row whose count is zero.
    EXPECT_TRUE(grid.TextMatrix(1, 2).isEmpty());
    EXPECT_TRUE(grid.TextMatrix(16, 2).isEmpty());
    EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("TOPLAM"));
    EXPECT_EQ(grid.TextMatrix(15, 0), QStringLiteral("Süre 1-10 yıl"));

    // Colours are read from the current cell, and moving it needs a grid that is not const.
    controls::Grid& cells = *window.msgrid2;
    cells.setRow(5);
    cells.setCol(3);
    EXPECT_EQ(printing::colorFromWin(cells.CellBackColor()), QColor(255, 255, 192));
    // Only the row moves; the column stays at 3. Row 5 opens a shaded group and row 11 a white
    // one.
    cells.setRow(11);
    EXPECT_EQ(printing::colorFromWin(cells.CellBackColor()), QColor(255, 255, 255));
    cells.setCol(4);
    EXPECT_EQ(printing::colorFromWin(cells.CellForeColor()), QColor(255, 0, 0));
    ui::unload(&window);
}

// The CO of an attempt's first visit: visits of one day taken in the order they were added, a
// visit without a date before the dated ones, a first visit without a CO counted in no CO row,
// an attempt without visits in the row of the value not stated.
TEST(OutcomeFirstVisit, TheFirstVisitByDateAndNumberGivesTheCoRow)
{
    followuptest::setToday(today);
    followuptest::loadMain(QStringLiteral("Zeki Ak"), QStringLiteral("1970"), 1);
    // A null pointer stores a null CO and "" an empty text. The two are counted differently: null
    // in no CO row, empty text in row 24.
    const auto addVisitWithCo = [](qint64 attempt, QDate day, const char* text) {
        followuptest::addVisit(attempt, day,
                               {{"CO", text ? dao::Value(QString::fromLatin1(text)) : dao::Value()}});
    };
    const struct {
        const char* name;
        std::vector<std::pair<QDate, const char*>> visits; // in the order they are added
        int row; // 0: none of rows 20 to 24
    } cases[] = {
        {"no visit", {}, 24},
        {"one visit", {{QDate(2014, 1, 1), "15"}}, 22},
        {"earlier added first on one day", {{QDate(2014, 1, 1), "5"}, {QDate(2014, 1, 1), "25"}}, 20},
        {"later added second on one day", {{QDate(2014, 1, 1), "25"}, {QDate(2014, 1, 1), "5"}}, 23},
        {"earlier date added last", {{QDate(2014, 2, 1), "5"}, {QDate(2014, 1, 1), "8"}}, 21},
        {"no date first", {{QDate(2014, 1, 1), "5"}, {QDate(), "25"}}, 23},
        {"first without CO", {{QDate(2014, 1, 1), nullptr}, {QDate(2014, 2, 1), "5"}}, 0},
        {"first with an empty CO", {{QDate(2014, 1, 1), ""}, {QDate(2014, 2, 1), "5"}}, 24},
        {"first with a CO that is no number", {{QDate(2014, 1, 1), "t5"}}, 0},
        {"first with a decimal comma", {{QDate(2014, 1, 1), "10,5"}}, 22},
    };
    // The attempts of all cases pile up in one database, so each case is judged by the difference
    // from the counts before it.
    smoking::OutcomeCounts before = smoking::outcomeCounts();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const qint64 attempt = followuptest::addAttempt(QString::fromLatin1(each.name),
                                                        {{"final", dao::Value(QStringLiteral("+"))}});
        for (const auto& [day, text] : each.visits) {
            if (day.isValid()) {
                addVisitWithCo(attempt, day, text);
            } else {
                // The visit is added with a valid date, which is then set to null in the table.
                // The newest visit is found by the highest number, so this has to come straight
                // after the adding.
                addVisitWithCo(attempt, QDate(2014, 1, 1), text);
                // Opens the database for the statement below and ends with this block, before the
                // counts are taken again.
                const smoking::SmokeDatabaseScope database;
                // Execute gives the number of rows changed; anything but 1 would mean the case was
                // not set up as meant.
                ASSERT_EQ(dbSmoke.Execute(QStringLiteral("UPDATE \"Smoke_Control\" SET \"date\" = NULL "
                                                         "WHERE \"smc_num\" = (SELECT MAX(\"smc_num\") FROM \"Smoke_Control\")")),
                          1);
            }
        }
        const smoking::OutcomeCounts after = smoking::outcomeCounts();
        for (int row = 20; row <= 24; ++row) {
            SCOPED_TRACE(row);
            // All five CO rows are compared, so an attempt counted twice or in a wrong row fails
            // too. With row 0 none of them may change. The outcome is "+", so the total and the
            // successful count move together.
            EXPECT_EQ(after.cells[std::size_t(row)][0] - before.cells[std::size_t(row)][0], row == each.row ? 1 : 0);
            EXPECT_EQ(after.cells[std::size_t(row)][1] - before.cells[std::size_t(row)][1], row == each.row ? 1 : 0);
        }
        // The attempt enters the grand total even when no CO row takes it.
        EXPECT_EQ(after.cells[1][0] - before.cells[1][0], 1);
        before = after;
    }
}

// The years of smoking are the year of quitting less the year the smoking began: ten or fewer
// (a start after the quitting included) in row 15, more than 10 in row 16, 20 to 30 in row 17,
// more than 30 in row 18, an empty start in row 19.
TEST(OutcomeYearsOfSmoking, TheYearsBetweenStartAndQuittingGiveTheRow)
{
    followuptest::setToday(today);
    followuptest::loadMain(QStringLiteral("Zeki Ak"), QStringLiteral("1970"), 1);
    // The cases sit on the edges of the classes: 20 and 30 years both give row 17, 31 gives 18, 19
    // and 11 give 16, 10 gives 15, and a start two years after quitting gives 15 as well. Only the
    // years count: 1979 to the last day of 2010 is 31, just as it would be on the first.
    const struct {
        const char* started;
        QDate quit;
        int row;
    } cases[] = {
        {"1990", QDate(2010, 5, 1), 17}, {"1980", QDate(2010, 1, 1), 17}, {"1979", QDate(2010, 12, 31), 18},
        {"1991", QDate(2010, 5, 1), 16}, {"1999", QDate(2010, 5, 1), 16}, {"2000", QDate(2010, 5, 1), 15},
        {"2012", QDate(2010, 5, 1), 15}, {"", QDate(2010, 5, 1), 19},
    };
    smoking::OutcomeCounts before = smoking::outcomeCounts();
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.started) + " to " + each.quit.toString(Qt::ISODate).toStdString());
        followuptest::addAttempt(QString::fromLatin1(each.started).prepend(QStringLiteral("Since ")),
                                 {{"final", dao::Value(QStringLiteral("+"))},
                                  {"date1", dao::Value(each.quit)},
                                  {"date0", dao::Value(QString::fromLatin1(each.started))}});
        const smoking::OutcomeCounts after = smoking::outcomeCounts();
        for (int row = 15; row <= 19; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(after.cells[std::size_t(row)][0] - before.cells[std::size_t(row)][0], row == each.row ? 1 : 0);
        }
        // The next case is measured from here; without this its difference would include the
        // attempts already added.
        before = after;
    }
}

} // namespace
