/*
 * Fills the smoking database and the main window with the state a follow-up test needs. The row
 * helpers build on insert, which opens the database for one statement at a time, while addLongList
 * holds it open for bulk SQL. Attempts come first, because the number addAttempt returns is what
 * addVisit stores to tie a visit to its attempt.
 */
#include "FollowUpFixture.h"
#include "support/services/ServicesFixture.h"

#include "core/DatabaseHandles.h"
#include "data/DatabaseOpening.h"
#include "mainwindow/FrmMain.h"
#include "platform/clock/Clock.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Windows.h"
#include "services/WorkstationSlots.h"
#include "smoking/SmokeDatabaseScope.h"
#include "support/TestEnvironment.h"
#include "windowkit/MainWindowLink.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The handles and the main window link are global state, so they are dropped here rather than left
// for a later test to pick up.
const testsupport::PerTestHooks
    smokingHooks([] { QDir(testsupport::programFolder()).mkpath(QStringLiteral("Data")); },
                 [] {
                     closeDatabases();
                     closeSmokeDatabase();
                     closeSlotFile();
                     connectMainWindow(nullptr);
                 });

void insert(const QString& table, std::vector<std::pair<QString, dao::Value>> fields)
{
    const smoking::SmokeDatabaseScope database;
    // A failed assertion leaves only this function: the caller carries on, with the test already
    // marked as failed.
    ASSERT_TRUE(database.isOpen());
    QStringList names;
    QStringList marks;
    std::vector<dao::Value> values;
    for (const auto& [name, value] : fields) {
        // Quoted because names such as date, count and interval could otherwise be read as SQL
        // words. Values are bound instead, in the same order as the names.
        names << u'"' + name + u'"';
        marks << QStringLiteral("?");
        values.push_back(value);
    }
    dbSmoke.Execute(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)").arg(table, names.join(u','), marks.join(u',')),
                    values);
}

qint64 highest(const QString& table, const QString& field)
{
    const smoking::SmokeDatabaseScope database;
    dao::Recordset found = dbSmoke.OpenRecordset(QStringLiteral("SELECT MAX(\"%1\") FROM \"%2\"").arg(field, table));
    return found.Fields(0).toLongLong();
}

} // namespace

namespace followuptest {

// A window that did not load is recorded as a failure, but the fields are still set.
FrmMain& loadMain(const QString& name, const QString& birth, int sexIndex)
{
    FrmMain& main = ui::Windows::get<FrmMain>();
    EXPECT_TRUE(main.isLoaded());
    main.Txtİsim->setText(name);
    main.TxtDTarihi->setText(birth);
    main.ComCinsiyet->setCurrentIndex(sexIndex);
    return main;
}

void setToday(QDate today)
{
    basic::setClockForTest(QDateTime(today, QTime(10, 30)));
}

// The new number is read back as the highest sm_num, so it is right only while the added row has
// the highest one.
qint64 addAttempt(const QString& name, FieldValues fields)
{
    std::vector<std::pair<QString, dao::Value>> row{{QStringLiteral("name"), dao::Value(name)},
                                                     {QStringLiteral("relapse"), dao::Value::integer(1)}};
    bool finalGiven = false;
    for (const auto& [field, value] : fields) {
        row.emplace_back(QString::fromLatin1(field), value);
        finalGiven = finalGiven || QLatin1String(field) == QLatin1String("final");
    }
    // Without a result from the caller, final is stored as an empty string rather than left out of
    // the row.
    if (!finalGiven)
        row.emplace_back(QStringLiteral("final"), dao::Value(QString()));
    insert(QStringLiteral("Smoke"), row);
    return highest(QStringLiteral("Smoke"), QStringLiteral("sm_num"));
}

void addVisit(qint64 attempt, QDate day, FieldValues fields)
{
    std::vector<std::pair<QString, dao::Value>> row{{QStringLiteral("sm_num"), dao::Value(attempt)},
                                                     {QStringLiteral("date"), dao::Value(day)}};
    for (const auto& [field, value] : fields)
        row.emplace_back(QString::fromLatin1(field), value);
    insert(QStringLiteral("Smoke_Control"), row);
}

// Count should be at least 1, since the recursive query emits row 0 before it tests the bound.
void addLongList(int count, QDate quit, const QString& result)
{
    // Read before the insert, so that sm_num >= first later picks out just the rows added here.
    const qint64 first = highest(QStringLiteral("Smoke"), QStringLiteral("sm_num")) + 1;
    const smoking::SmokeDatabaseScope database;
    ASSERT_TRUE(database.isOpen());
    // The first three rows have no name, then seven rows in a run share one: i = 3 to 6 give "kişi
    // 0", 7 to 13 "Kişi 1", 21 to 27 "kişi 3". The changing capital gives sorting and searching
    // mixed case to deal with.
    dbSmoke.Execute(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
                       "INSERT INTO \"Smoke\" (\"sm_num\", \"name\", \"relapse\", \"date1\", \"final\") "
                       "SELECT ? + i, CASE WHEN i < 3 THEN NULL WHEN (i / 7) % 3 = 0 THEN 'kişi ' || (i / 7) "
                       "ELSE 'Kişi ' || (i / 7) END, 1, ?, ? FROM n"),
        {dao::Value(qint64(count)), dao::Value(first), dao::Value(quit), dao::Value(result)});
    // Each tenth attempt stays without a visit: of 20, those at offsets 9 and 19.
    dbSmoke.Execute(QStringLiteral("INSERT INTO \"Smoke_Control\" (\"sm_num\", \"date\") SELECT \"sm_num\", ? "
                                   "FROM \"Smoke\" WHERE \"sm_num\" >= ? AND (\"sm_num\" - ?) % 10 <> 9"),
                    {dao::Value(quit), dao::Value(first), dao::Value(first)});
    // Even offsets get a second visit a week after the first, so 20 attempts end with 18 first and
    // 10 second visits.
    dbSmoke.Execute(QStringLiteral("INSERT INTO \"Smoke_Control\" (\"sm_num\", \"date\") SELECT \"sm_num\", ? "
                                   "FROM \"Smoke\" WHERE \"sm_num\" >= ? AND (\"sm_num\" - ?) % 2 = 0 "
                                   "AND (\"sm_num\" - ?) % 10 <> 9"),
                    {dao::Value(quit.addDays(7)), dao::Value(first), dao::Value(first), dao::Value(first)});
}

// Rows are numbered from 1 in list order: {7, 14} gives day 7 to number 1 and day 14 to number 2.
// Rows already in the table stay.
void setCalendar(const std::vector<int>& days)
{
    for (std::size_t row = 0; row < days.size(); ++row)
        insert(QStringLiteral("interval"), {{QStringLiteral("inter_num"), dao::Value(qint64(row + 1))},
                                            {QStringLiteral("count"), dao::Value::integer(int(row + 1))},
                                            {QStringLiteral("day"), dao::Value(qint64(days[row]))}});
}

void addCard(const QString& name, const QString& sex, bool hidden)
{
    servicestest::addPerson(name, {{"Sex", dao::Value(sex)}, {"Key", hidden ? dao::Value(QStringLiteral("¬")) : dao::Value()}});
}

} // namespace followuptest
