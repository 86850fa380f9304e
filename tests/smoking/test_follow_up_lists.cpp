// The follow-up window's name lists: the attempts due for a control around the day window,
// the concluded ones by result, the dropped-out ones at the edges of the programme and its
// margin, hidden persons left out while the lock is closed, and the day window kept.

#include "FollowUpFixture.h"

#include "core/DatabaseHandles.h"
#include "core/MainSettings.h"
#include "data/DatabaseOpening.h"
#include "mainwindow/FrmMain.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/controls/Toolbar.h"
#include "platform/print/WinColor.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "platform/dao/RowReader.h"
#include "print/GridPrintout.h"
#include "smoking/FollowUp.h"
#include "smoking/FollowUpFeed.h"
#include "smoking/FrmSmokControl.h"
#include "smoking/SmokeDatabaseScope.h"
#include "smoking/frmsmoklist.h"
#include "support/TestToday.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QElapsedTimer>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using testclock::today;

class FollowUpLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        followuptest::setToday(today);
        followuptest::loadMain(QStringLiteral("Zeki Ak"), QStringLiteral("1970"), 1);
        // Programme of 90 days: followed up to 149 days after quitting, dropped out from 151.
        followuptest::setCalendar({7, 14, 30, 39});
    }

    static qint64 open(const QString& name, std::optional<QDate> quit, const std::vector<QDate>& visits,
                       const dao::Value& result = dao::Value(QString()))
    {
        const qint64 attempt = followuptest::addAttempt(
            name, {{"date1", quit ? dao::Value(*quit) : dao::Value()}, {"final", result}});
        for (const QDate& day : visits)
            followuptest::addVisit(attempt, day);
        return attempt;
    }

    static QStringList rows(const controls::Grid& grid)
    {
        QStringList shown;
        for (int row = 1; row < grid.Rows(); ++row) {
            QStringList cells;
            for (int column = 0; column < grid.Cols(); ++column)
                cells << grid.TextMatrix(row, column);
            shown << cells.join(u'|');
        }
        return shown;
    }

    static QColor colourOf(controls::Grid& grid, int row, int column)
    {
        grid.setRow(row);
        grid.setCol(column);
        return printing::colorFromWin(grid.CellForeColor());
    }

    static void fillDueFixture()
    {
        open(QStringLiteral("Ayşe"), today.addDays(-149), {today.addDays(-20), today.addDays(-10)});
        open(QStringLiteral("Bora"), today.addDays(-150), {today.addDays(-5)});
        open(QStringLiteral("Cem"), today.addDays(-30), {today.addDays(-10)});
        open(QStringLiteral("Deniz"), today.addDays(-40),
             {today.addDays(-40), today.addDays(-33), today.addDays(-19), today.addDays(-12), today.addDays(-1)});
        open(QStringLiteral("Ece"), today.addDays(-30), {today.addDays(-10)}, dao::Value(QStringLiteral("+")));
        open(QStringLiteral("Fatma"), today.addDays(-30), {});
        open(QStringLiteral("Gül"), std::nullopt, {today.addDays(-10)});
        open(QStringLiteral("Hakan"), today.addDays(10), {today});
        open(QStringLiteral("Kemal"), today.addDays(-20), {today.addDays(-7)});
    }
};

TEST_F(FollowUpLists, TheDueListShowsOverdueAndTodaysControlsForADayWindowOfZero)
{
    fillDueFixture();
    frmsmoklist& window = ui::Windows::get<frmsmoklist>();
    EXPECT_EQ(window.Combo1->currentText(), QStringLiteral("0"));
    EXPECT_EQ(rows(*window.msgrid2),
              (QStringList{QStringLiteral("Cem|16.05.2024|05.06.2024|1.|12.06.2024"),
                           QStringLiteral("Deniz|06.05.2024|14.06.2024|5.|Kontrol Sayısı Doldu"),
                           QStringLiteral("Kemal|26.05.2024|08.06.2024|1.|15.06.2024")}));
    EXPECT_EQ(colourOf(*window.msgrid2, 1, 4), QColor(255, 0, 0));
    EXPECT_NE(colourOf(*window.msgrid2, 3, 4), QColor(255, 0, 0));
    EXPECT_EQ(window.msgrid2->TextMatrix(0, 3), QStringLiteral("kontrol"));
    ui::unload(&window);
}

TEST_F(FollowUpLists, AWiderDayWindowTakesTheControlsWithinItsLastDay)
{
    fillDueFixture();
    frmsmoklist& window = ui::Windows::get<frmsmoklist>();
    // Ayşe's next control is 4 days ahead, Hakan's (who quits in 10 days) 7 days ahead.
    window.Combo1->setEditText(QStringLiteral("4"));
    EXPECT_EQ(window.msgrid2->Rows(), 4); // nothing changes before "listele"
    window.Listeleriyaz();
    QStringList names;
    for (int row = 1; row < window.msgrid2->Rows(); ++row)
        names << window.msgrid2->TextMatrix(row, 0);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Ayşe"), QStringLiteral("Cem"), QStringLiteral("Deniz"),
                                  QStringLiteral("Kemal")}));
    window.Combo1->setEditText(QStringLiteral("7 gün"));
    window.Listeleriyaz();
    EXPECT_EQ(window.msgrid2->Rows(), 6);
    ui::unload(&window);
    // The typed day window is kept for the next opening.
    EXPECT_EQ(mainSetting(MainSettingKey{u"smoklist", u"0"}), QStringLiteral("7 gün"));
}

TEST_F(FollowUpLists, TheListsKeepTheFileOpenAndSeeAnotherWorkstationsRows)
{
    const qint64 cem = open(QStringLiteral("Cem"), today.addDays(-30), {today.addDays(-10)});
    const auto dueNames = [] {
        QStringList names;
        for (const smoking::FollowUpRow& row : smoking::dueControls(today, 0))
            names << row.name;
        return names;
    };
    ASSERT_FALSE(dbSmoke.isOpen());
    EXPECT_EQ(dueNames(), QStringList{QStringLiteral("Cem")});
    EXPECT_TRUE(dbSmoke.isOpen()) << "the file is kept open for the next list";

    // Another workstation adds an attempt with an overdue control meanwhile.
    {
        dao::Database other = dao::OpenDatabase(dataPath(QStringLiteral("Smoke.mdb")));
        const qint64 kemal = cem + 100;
        other.Execute(QStringLiteral("INSERT INTO \"Smoke\" (\"sm_num\", \"name\", \"relapse\", \"final\", \"date1\") "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      {dao::Value(kemal), dao::Value(QStringLiteral("Kemal")), dao::Value::integer(1),
                       dao::Value(QString()), dao::Value(today.addDays(-20))});
        other.Execute(QStringLiteral("INSERT INTO \"Smoke_Control\" (\"sm_num\", \"date\") VALUES (?, ?)"),
                      {dao::Value(kemal), dao::Value(today.addDays(-7))});
    }
    EXPECT_EQ(dueNames(), (QStringList{QStringLiteral("Cem"), QStringLiteral("Kemal")}));

    // A list read while a procedure holds the file open leaves it open for that procedure.
    closeSmokeDatabase();
    {
        const smoking::SmokeDatabaseScope procedure;
        ASSERT_TRUE(procedure.isOpen());
        EXPECT_EQ(dueNames().size(), 2);
        EXPECT_EQ(smoking::participationCounts(today).all, 2);
        EXPECT_TRUE(dbSmoke.isOpen());
    }
    EXPECT_FALSE(dbSmoke.isOpen());
}

TEST(FollowUpWithoutCalendar, TheDueAndDroppedOutListsAreEmptyTheConcludedListNot)
{
    followuptest::setToday(today);
    followuptest::loadMain(QStringLiteral("Zeki Ak"), QStringLiteral("1970"), 1);
    const qint64 followed =
        followuptest::addAttempt(QStringLiteral("Cem"), {{"date1", dao::Value(today.addDays(-30))}});
    followuptest::addVisit(followed, today.addDays(-10));
    const qint64 gone =
        followuptest::addAttempt(QStringLiteral("Kaan"), {{"date1", dao::Value(today.addDays(-500))}});
    followuptest::addVisit(gone, today.addDays(-500));
    const qint64 done =
        followuptest::addAttempt(QStringLiteral("Ece"), {{"final", dao::Value(QStringLiteral("+"))}});
    followuptest::addVisit(done, today.addDays(-10));
    EXPECT_TRUE(smoking::dueControls(today, 30).empty());
    EXPECT_TRUE(smoking::droppedOutAttempts(today).empty());
    EXPECT_EQ(smoking::concludedAttempts(QString()).size(), 1);
}

TEST_F(FollowUpLists, TheConcludedListFollowsTheResultFilter)
{
    open(QStringLiteral("Ece"), today.addDays(-30), {today.addDays(-10)}, dao::Value(QStringLiteral("+")));
    open(QStringLiteral("Leyla"), today.addDays(-400), {today.addDays(-400), today.addDays(-390)},
         dao::Value(QStringLiteral("-")));
    open(QStringLiteral("Mert"), today.addDays(-30), {today.addDays(-10)}, dao::Value(QStringLiteral(" ")));
    open(QStringLiteral("Nur"), today.addDays(-30), {}, dao::Value(QStringLiteral("+")));
    open(QStringLiteral("Oya"), std::nullopt, {today.addDays(-10)}, dao::Value(QStringLiteral("+")));
    open(QStringLiteral("Pelin"), today.addDays(-30), {today.addDays(-10)}, dao::Value());
    frmsmoklist& window = ui::Windows::get<frmsmoklist>();

    window.TabStrip1->setCurrentIndex(1);
    EXPECT_EQ(rows(*window.msgrid2),
              (QStringList{QStringLiteral("Ece|16.05.2024|05.06.2024|0|Başarılı"),
                           QStringLiteral("Leyla|12.05.2023|22.05.2023|1|Başarısız"),
                           QStringLiteral("Oya||05.06.2024|0|Başarılı")}));
    EXPECT_EQ(colourOf(*window.msgrid2, 1, 4), QColor(255, 0, 0));

    window.Opbasarili->click();
    EXPECT_EQ(rows(*window.msgrid2).size(), 2);
    window.Opbasarisiz->click();
    EXPECT_EQ(rows(*window.msgrid2), QStringList{QStringLiteral("Leyla|12.05.2023|22.05.2023|1|Başarısız")});
    // The filter holds across tabs.
    window.TabStrip1->setCurrentIndex(3);
    window.TabStrip1->setCurrentIndex(1);
    EXPECT_EQ(rows(*window.msgrid2).size(), 1);
    ui::unload(&window);
}

TEST_F(FollowUpLists, TheDroppedOutListStartsTheDayAfterTheMargin)
{
    open(QStringLiteral("Bora"), today.addDays(-150), {today.addDays(-150)});
    open(QStringLiteral("Kaan"), today.addDays(-151), {today.addDays(-151), today.addDays(-140), today.addDays(-120)});
    open(QStringLiteral("Leyla"), today.addDays(-400), {today.addDays(-400)}, dao::Value(QStringLiteral("-")));
    open(QStringLiteral("Sema"), today.addDays(-200), {});
    frmsmoklist& window = ui::Windows::get<frmsmoklist>();
    window.TabStrip1->setCurrentIndex(2);
    EXPECT_EQ(rows(*window.msgrid2),
              QStringList{QStringLiteral("Kaan|16.01.2024|16.02.2024|2|Takipten Çıktı")});
    ui::unload(&window);
}

// Attempts of one name come in the order they were added, visits without a date count but give
// no last visit, and an attempt without visits is left out: in the concluded and in the
// dropped-out list alike. The current cell stands on the last result cell, as writing the
// results cell by cell leaves it.
TEST_F(FollowUpLists, NamesTieByTheirAttemptAndUndatedVisitsCountWithoutALastVisit)
{
    const auto visitWithoutDate = [](qint64 attempt) {
        followuptest::addVisit(attempt, today);
        const smoking::SmokeDatabaseScope database;
        ASSERT_EQ(dbSmoke.Execute(QStringLiteral("UPDATE \"Smoke_Control\" SET \"date\" = NULL WHERE \"smc_num\" = "
                                                 "(SELECT MAX(\"smc_num\") FROM \"Smoke_Control\")")),
                  1);
    };
    const struct {
        const char* name;
        int tab;
        dao::Value result;
        QString shown;
    } cases[] = {
        {"concluded", 1, dao::Value(QStringLiteral("+")), QStringLiteral("Başarılı")},
        {"dropped out", 2, dao::Value(QString()), QStringLiteral("Takipten Çıktı")},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const QDate quit = today.addDays(-200);
        visitWithoutDate(open(QStringLiteral("Zafer"), quit, {quit.addDays(3), quit}, each.result));
        const qint64 second = open(QStringLiteral("Ali"), quit, {quit}, each.result);
        open(QStringLiteral("Ali"), quit, {quit.addDays(1), quit.addDays(2)}, each.result);
        open(QStringLiteral("Ali"), quit, {}, each.result);
        visitWithoutDate(open(QStringLiteral("Banu"), quit, {}, each.result));
        visitWithoutDate(second);

        frmsmoklist& window = ui::Windows::get<frmsmoklist>();
        window.TabStrip1->setCurrentIndex(each.tab);
        const QString tail = u'|' + each.shown;
        EXPECT_EQ(rows(*window.msgrid2), (QStringList{QStringLiteral("Ali|28.11.2023|28.11.2023|1") + tail,
                                                     QStringLiteral("Ali|28.11.2023|30.11.2023|1") + tail,
                                                     QStringLiteral("Banu|28.11.2023||0") + tail,
                                                     QStringLiteral("Zafer|28.11.2023|01.12.2023|2") + tail}));
        EXPECT_EQ(window.msgrid2->Row(), 4);
        EXPECT_EQ(window.msgrid2->Col(), 4);
        ui::unload(&window);
        const smoking::SmokeDatabaseScope database;
        dbSmoke.Execute(QStringLiteral("DELETE FROM \"Smoke_Control\""));
        dbSmoke.Execute(QStringLiteral("DELETE FROM \"Smoke\""));
    }
}

// The due list leaves the current cell on its headings when no control is overdue, and on
// the last overdue date otherwise.
TEST_F(FollowUpLists, TheDueListsCurrentCellStandsOnTheLastOverdueDate)
{
    open(QStringLiteral("Cem"), today.addDays(-30), {today.addDays(-3)});
    frmsmoklist& window = ui::Windows::get<frmsmoklist>();
    window.Combo1->setEditText(QStringLiteral("30"));
    window.Listeleriyaz();
    ASSERT_EQ(rows(*window.msgrid2).size(), 1);
    EXPECT_EQ(window.msgrid2->Row(), 0);
    EXPECT_EQ(window.msgrid2->Col(), 4);
    open(QStringLiteral("Ayşe"), today.addDays(-30), {today.addDays(-20)});
    open(QStringLiteral("Deniz"), today.addDays(-30), {today.addDays(-1)});
    window.Listeleriyaz();
    ASSERT_EQ(rows(*window.msgrid2).size(), 3);
    EXPECT_EQ(window.msgrid2->Row(), 1);
    EXPECT_EQ(window.msgrid2->Col(), 4);
    ui::unload(&window);
}

TEST_F(FollowUpLists, HiddenPersonsAreLeftOutWhileTheLockIsClosed)
{
    open(QStringLiteral("Gizli"), today.addDays(-30), {today.addDays(-10)}, dao::Value(QStringLiteral("+")));
    open(QStringLiteral("Gizli İki"), today.addDays(-30), {today.addDays(-10)}, dao::Value(QStringLiteral("+")));
    open(QStringLiteral("Görünür"), today.addDays(-30), {today.addDays(-10)}, dao::Value(QStringLiteral("+")));
    open(QStringLiteral("Kartsız"), today.addDays(-30), {today.addDays(-10)}, dao::Value(QStringLiteral("-")));
    followuptest::addCard(QStringLiteral("Gizli"), QStringLiteral("1"), true);
    followuptest::addCard(QStringLiteral("Gizli İki"), QStringLiteral("1"), true);
    followuptest::addCard(QStringLiteral("Görünür"), QStringLiteral("0"));
    FrmMain& main = ui::Windows::get<FrmMain>();
    frmsmoklist& window = ui::Windows::get<frmsmoklist>();
    window.TabStrip1->setCurrentIndex(1);
    QStringList names;
    for (int row = 1; row < window.msgrid2->Rows(); ++row)
        names << window.msgrid2->TextMatrix(row, 0);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Görünür"), QStringLiteral("Kartsız")}));

    main.tbToolBar->setButtonVisible(QStringLiteral("keyclose"), false);
    window.sonuclist();
    EXPECT_EQ(window.msgrid2->Rows(), 5);
    ui::unload(&window);
}

TEST_F(FollowUpLists, ADoubleClickOpensTheVisitWindowOfAListedPersonOnly)
{
    open(QStringLiteral("Cem"), today.addDays(-30), {today.addDays(-10)});
    followuptest::addCard(QStringLiteral("Cem"), QStringLiteral("1"));
    QStringList opened;
    const auto answerVisitWindow = [&opened] {
        ui::testing::answerModal([&opened](QWidget& shown) {
            if (auto* visit = qobject_cast<frmsmokcontrol*>(&shown))
                opened << visit->lblisim->text();
            shown.close();
        });
    };
    FrmMain& main = ui::Windows::get<FrmMain>();
    frmsmoklist& window = ui::Windows::get<frmsmoklist>();

    answerVisitWindow();
    window.msgrid2->setRow(1);
    window.msgrid2_DblClick();
    EXPECT_EQ(opened, QStringList{QStringLiteral("Cem")});
    EXPECT_EQ(main.Txtİsim->text(), QStringLiteral("Cem"));

    // A statistics row names no card: the card keeps its person and nothing opens.
    EXPECT_EQ(ui::testing::pendingAnswers(), 0);
    window.istatistik();
    window.msgrid2->setRow(2);
    window.msgrid2_DblClick();
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(main.Txtİsim->text(), QStringLiteral("Cem"));
    ui::unload(&window);
}

} // namespace

namespace {

// The first grid column of every row of a list tab.
QStringList namesOf(const controls::Grid& grid)
{
    QStringList names;
    for (int row = 1; row < grid.Rows(); ++row)
        names << grid.TextMatrix(row, 0);
    return names;
}

} // namespace

// The lists and the outcome counts are kept between openings while nothing is written: a change
// through this program's own connection, one of the smoking file at another workstation and one
// of the cards there each show at the next opening of the tab.
TEST_F(FollowUpLists, TheKeptListsShowEveryWriteOfThisOrAnotherWorkstation)
{
    const qint64 ece = open(QStringLiteral("Ece"), today.addDays(-30), {today.addDays(-10)}, dao::Value(QStringLiteral("+")));
    const qint64 fuat = open(QStringLiteral("Fuat"), today.addDays(-200), {today.addDays(-190)});
    frmsmoklist& window = ui::Windows::get<frmsmoklist>();
    const auto tab = [&window](int index) {
        // Another tab first, so that choosing the list's tab reads it again.
        window.TabStrip1->setCurrentIndex(index == 1 ? 2 : 1);
        window.TabStrip1->setCurrentIndex(index);
        return namesOf(*window.msgrid2);
    };
    const auto outcomes = [&window](int row) {
        window.TabStrip1->setCurrentIndex(3);
        window.Optumu1->click();
        window.Opsonuclanan->click();
        return QStringList{window.msgrid2->TextMatrix(row, 1), window.msgrid2->TextMatrix(row, 3),
                           window.msgrid2->TextMatrix(row, 5)};
    };
    ASSERT_EQ(tab(1), QStringList{QStringLiteral("Ece")});
    ASSERT_EQ(tab(2), QStringList{QStringLiteral("Fuat")});
    ASSERT_EQ(outcomes(1), (QStringList{QStringLiteral("1"), QStringLiteral("1"), QString()}));
    EXPECT_EQ(tab(1), QStringList{QStringLiteral("Ece")}) << "read again unchanged";

    // This program writes through its own connection, which the lists keep open.
    ASSERT_TRUE(dbSmoke.isOpen());
    dbSmoke.Execute(QStringLiteral("UPDATE \"Smoke\" SET \"final\" = '-' WHERE \"sm_num\" = ?"), {dao::Value(ece)});
    EXPECT_EQ(outcomes(1), (QStringList{QStringLiteral("1"), QString(), QStringLiteral("1")}));
    window.Opbasarili->click();
    EXPECT_TRUE(tab(1).isEmpty()) << "the attempt failed now";
    window.Opbasarisiz->click();
    EXPECT_EQ(tab(1), QStringList{QStringLiteral("Ece")});
    window.optum->click();

    // Another workstation concludes Fuat's attempt, then writes Ece's card, a man's.
    {
        dao::Database other = dao::OpenDatabase(dataPath(QStringLiteral("Smoke.mdb")));
        other.Execute(QStringLiteral("UPDATE \"Smoke\" SET \"final\" = '+' WHERE \"sm_num\" = ?"), {dao::Value(fuat)});
    }
    EXPECT_EQ(tab(1), (QStringList{QStringLiteral("Ece"), QStringLiteral("Fuat")}));
    EXPECT_TRUE(tab(2).isEmpty());
    EXPECT_EQ(outcomes(2), (QStringList{QString(), QString(), QString()}));
    {
        dao::Database cards = dao::OpenDatabase(dataPath(QStringLiteral("Personal.mdb")));
        cards.Execute(QStringLiteral("INSERT INTO \"IDCard\" (\"Name\", \"Sex\") VALUES (?, ?)"),
                      {dao::Value(QStringLiteral("Ece")), dao::Value(QStringLiteral("1"))});
    }
    EXPECT_EQ(outcomes(1), (QStringList{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_EQ(outcomes(2), (QStringList{QStringLiteral("1"), QString(), QStringLiteral("1")}));
    ui::unload(&window);
}

namespace {

// A list's rows as the counting statement reads them: the visits counted from the visits
// themselves, not from the tally.
QStringList countedRows(const QString& sql, const dao::Value& parameter)
{
    QStringList rows;
    if (!smoking::keepSmokeDatabaseOpen())
        return rows;
    for (dao::RowReader counted(dbSmoke, sql, {parameter}, dao::RowReader::Through::DatabaseConnection);
         counted.next();)
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(QString::fromUtf8(counted.utf8(0)), counted.day(1).toString(Qt::ISODate))
                    .arg(counted.integer(3))
                    .arg(counted.day(4).toString(Qt::ISODate));
    return rows;
}

QStringList rowTexts(const smoking::FollowUpRows& rows)
{
    QStringList texts;
    for (const smoking::FollowUpRow& row : rows)
        texts << QStringLiteral("%1|%2|%3|%4")
                     .arg(row.name, row.quitDate ? row.quitDate->toString(Qt::ISODate) : QString())
                     .arg(row.visitCount)
                     .arg(row.lastVisit.toString(Qt::ISODate));
    return texts;
}

// Runs the event loop until the window's feed has written its last slice (at most 10 s).
void untilFed(const frmsmoklist& window)
{
    const auto* feed = window.msgrid2->findChild<smoking::FollowUpFeed*>();
    ASSERT_NE(feed, nullptr);
    QElapsedTimer waited;
    waited.start();
    while (feed->feeding() && waited.elapsed() < 10000)
        QCoreApplication::processEvents();
    EXPECT_FALSE(feed->feeding());
}

} // namespace

// A long list scrolled to its last rows before the window is idle reads on at once: the user who
// goes to the end of what is shown finds the rows after it, not an end that is not the list's.
TEST_F(FollowUpLists, ALongListScrolledToItsLastRowsReadsOnBeforeIdle)
{
    followuptest::addLongList(smoking::FollowUpFeed::firstRows + 2 * smoking::FollowUpFeed::sliceRows,
                              today.addDays(-300), QStringLiteral("+"));
    QStringList expected;
    for (const QString& row : countedRows(smoking::concludedSql(), dao::Value(QString())))
        expected << row.section(u'|', 0, 0);
    ASSERT_GT(expected.size(), smoking::FollowUpFeed::firstRows + smoking::FollowUpFeed::sliceRows);

    frmsmoklist& window = ui::Windows::get<frmsmoklist>();
    window.show();
    QTest::keyClick(window.TabStrip1, Qt::Key_Right);
    ASSERT_EQ(window.msgrid2->Rows(), smoking::FollowUpFeed::firstRows + 1);
    QCoreApplication::processEvents(); // laid out, as the event loop lays out the grid it shows
    const auto* feed = window.msgrid2->findChild<smoking::FollowUpFeed*>();
    ASSERT_NE(feed, nullptr);
    ASSERT_TRUE(feed->feeding()) << "the list is still being fed";
    const qsizetype before = window.msgrid2->Rows() - 1;

    // Home, then End: the grid scrolled to its last rows reads the next slice before they show.
    window.msgrid2->setFocus();
    QTest::keyClick(window.msgrid2, Qt::Key_Home);
    QTest::keyClick(window.msgrid2, Qt::Key_End);
    EXPECT_EQ(namesOf(*window.msgrid2),
              expected.mid(0, std::min(before + smoking::FollowUpFeed::sliceRows, expected.size())));
    untilFed(window);
    EXPECT_EQ(namesOf(*window.msgrid2), expected);
    ui::unload(&window);
}

// The concluded and dropped-out lists read a slice at a time give, slice after slice, the rows
// the counting statement gives at once: the attempts of no name first, the slices' ends among
// attempts of one name and of names the collating order ties, the attempts without visits left
// out; from the tally, and counted from the visits when the tally no longer follows the writes (a
// trigger gone and a visit written past it).
TEST_F(FollowUpLists, ListsReadASliceAtATimeGiveTheRowsOfTheCountingStatement)
{
    const QDate concludedQuit = today.addDays(-300);
    const QDate droppedQuit = today.addDays(-200);
    followuptest::addLongList(60, concludedQuit, QStringLiteral("+"));
    followuptest::addLongList(45, droppedQuit, QString());
    const dao::Value before(today.addDays(-(90 + smoking::followUpMargin)));
    const struct {
        const char* name;
        std::function<smoking::FollowUpList()> list;
        QString sql;
        dao::Value parameter;
    } lists[] = {
        {"concluded", [] { return smoking::concludedList(QString()); }, smoking::concludedSql(), dao::Value(QString())},
        {"dropped out", [] { return smoking::droppedOutList(today); }, smoking::droppedOutSql(), before},
    };
    for (const bool tallied : {true, false}) {
        if (!tallied) {
            ASSERT_TRUE(smoking::keepSmokeDatabaseOpen());
            dbSmoke.Execute(QStringLiteral("DROP TRIGGER \"Smoke_Tally_visit_added\""));
            dbSmoke.Execute(QStringLiteral("INSERT INTO \"Smoke_Control\" (\"sm_num\", \"date\") VALUES (?, ?)"),
                            {dao::Value(qint64(10)), dao::Value(concludedQuit.addDays(30))});
        }
        for (const auto& list : lists) {
            const QStringList expected = countedRows(list.sql, list.parameter);
            ASSERT_GT(expected.size(), 30) << list.name;
            for (const int slice : {1, 3, 7, 1000}) {
                SCOPED_TRACE(testing::Message() << list.name << ", slices of " << slice
                                                << (tallied ? ", tallied" : ", counted"));
                smoking::FollowUpList rows = list.list();
                smoking::FollowUpRows read;
                for (int turn = 0; !rows.complete() && turn < 1000; ++turn) {
                    const smoking::FollowUpRows next = rows.next(slice);
                    EXPECT_LE(next.size(), slice);
                    read += next;
                }
                EXPECT_TRUE(rows.complete());
                EXPECT_EQ(rowTexts(read), expected);
                EXPECT_EQ(rowTexts(list.list().rest()), expected);
            }
        }
    }
}

// A long list shows its first rows at once when its tab is chosen and the rest while the window
// is idle, the hidden persons of later slices left out too; a printout asked for before the last
// slice has every row.
TEST_F(FollowUpLists, ALongListShowsItsFirstRowsAtOnceAndTheRestWhileIdle)
{
    const int count = smoking::FollowUpFeed::firstRows + 60;
    followuptest::addLongList(count, today.addDays(-300), QStringLiteral("+"));
    // A person whose attempts sort after the first rows ("Kişi 8" after "Kişi 37"), hidden.
    const QString hidden = QStringLiteral("Kişi 8");
    followuptest::addCard(hidden, QStringLiteral("1"), true);
    QStringList expected;
    for (const QString& row : countedRows(smoking::concludedSql(), dao::Value(QString())))
        if (row.section(u'|', 0, 0) != hidden)
            expected << row.section(u'|', 0, 0);
    ASSERT_GT(expected.size(), smoking::FollowUpFeed::firstRows);
    ASSERT_GT(expected.indexOf(QStringLiteral("kişi 9")), smoking::FollowUpFeed::firstRows);

    frmsmoklist& window = ui::Windows::get<frmsmoklist>();
    window.show();
    // The keys go to the tab strip, as they do while it has the focus.
    QWidget* tabs = window.TabStrip1;
    QTest::keyClick(tabs, Qt::Key_Right);
    ASSERT_EQ(window.TabStrip1->currentIndex(), 1);
    EXPECT_EQ(namesOf(*window.msgrid2), expected.mid(0, smoking::FollowUpFeed::firstRows));
    untilFed(window);
    EXPECT_EQ(namesOf(*window.msgrid2), expected);
    // The current cell on the last result, as the cells formatted one by one leave it.
    EXPECT_EQ(window.msgrid2->Row(), window.msgrid2->Rows() - 1);

    // Chosen again, then printed before the event loop has run: every row printed.
    QTest::keyClick(tabs, Qt::Key_Left);
    QTest::keyClick(tabs, Qt::Key_Right);
    ASSERT_EQ(window.msgrid2->Rows(), smoking::FollowUpFeed::firstRows + 1);
    EXPECT_EQ(window.gridPrintout().rows.size(), expected.size() + 1);
    EXPECT_EQ(namesOf(*window.msgrid2), expected);

    // Another tab chosen while a list is fed ends its feeding: the concluded list left for the
    // long list of the dropped-out, that for the statistics.
    followuptest::addLongList(count, today.addDays(-200), QString());
    QTest::keyClick(tabs, Qt::Key_Left);
    QTest::keyClick(tabs, Qt::Key_Right);
    QTest::keyClick(tabs, Qt::Key_Right);
    ASSERT_EQ(window.msgrid2->Rows(), smoking::FollowUpFeed::firstRows + 1);
    EXPECT_EQ(window.msgrid2->TextMatrix(1, 4), QStringLiteral("Takipten Çıktı"));
    QTest::keyClick(tabs, Qt::Key_Right);
    untilFed(window);
    EXPECT_EQ(window.msgrid2->Rows(), 7) << "the participation table alone";

    // The file closed before the next slice (a backup): the list stays as far as it was fed.
    QTest::keyClick(tabs, Qt::Key_Left);
    QTest::keyClick(tabs, Qt::Key_Left);
    closeSmokeDatabase();
    untilFed(window);
    EXPECT_EQ(window.msgrid2->Rows(), smoking::FollowUpFeed::firstRows + 1);
    ui::unload(&window);
}
