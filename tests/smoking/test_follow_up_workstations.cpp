// The follow-up lists of one workstation while another writes the smoking file: after each
// write (a visit added, moved, its CO changed, deleted; an attempt concluded, renamed, deleted;
// a file copied over the one open; a writer killed before its commit) the kept lists show what
// reading the whole file shows, and only what the file's tally numbers as changed is read again,
// unless the tally cannot vouch for the kept rows. The tally is numbered by the writes alone:
// opening and reading a file leaves it as it was, byte for byte.

#include "FollowUpFixture.h"
#include "core/DatabaseHandles.h"
#include "data/DatabaseOpening.h"
#include "data/SchemaBuilder.h"
#include "data/SmokeTally.h"
#include "data/schema/SmokeSchema.h"
#include "platform/clock/Clock.h"
#include "platform/dao/CollatingOrder.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TextCollation.h"
#include "platform/dao/Transaction.h"
#include "smoking/AttemptTally.h"
#include "smoking/FollowUp.h"
#include "smoking/SmokeDatabaseScope.h"
#include "smoking/SmokeVisitStore.h"
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"
#include "support/TestToday.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using testclock::today;

const QString worker = QStringLiteral("DISABLED_FollowUpWorkstationWorker.Writes");

QString smokePath()
{
    return QDir(testsupport::programFolder()).filePath(QStringLiteral("Data/Smoke.mdb"));
}

// The attempts the fixture adds, numbered as a new file numbers them.
constexpr qint64 ayse = 1;  // concluded successfully, two visits (1, 2)
constexpr qint64 bora = 2;  // concluded, failed, one visit (3)
constexpr qint64 cem = 3;   // open, quit 30 days ago, one visit (4)
constexpr qint64 deniz = 4; // open, dropped out, one visit (5)

// One write of the other workstation: a statement with its values, or a visit deleted through the
// visit store as the visit window deletes it.
struct Write {
    const char* name;
    const char* sql;
    std::vector<dao::Value> values;
    qint64 deletedVisit = 0;
};

const std::vector<Write>& writes()
{
    static const std::vector<Write> all = {
        {"visit added",
         "INSERT INTO \"Smoke_Control\" (\"sm_num\", \"date\", \"CO\") VALUES (?, ?, ?)",
         {dao::Value(ayse), dao::Value(today.addDays(-3)), dao::Value(QStringLiteral("4"))}},
        {"visit moved",
         "UPDATE \"Smoke_Control\" SET \"date\" = ? WHERE \"smc_num\" = ?",
         {dao::Value(today.addDays(-2)), dao::Value(qint64(6))}},
        {"first CO changed",
         "UPDATE \"Smoke_Control\" SET \"CO\" = ? WHERE \"smc_num\" = ?",
         {dao::Value(QStringLiteral("30")), dao::Value(qint64(3))}},
        {"visit moved to another attempt",
         "UPDATE \"Smoke_Control\" SET \"sm_num\" = ? WHERE \"smc_num\" = ?",
         {dao::Value(bora), dao::Value(qint64(1))}},
        {"complaint only",
         "UPDATE \"Smoke_Control\" SET \"complain\" = ? WHERE \"smc_num\" = ?",
         {dao::Value(QStringLiteral("öksürük")), dao::Value(qint64(4))}},
        {"attempt concluded",
         "UPDATE \"Smoke\" SET \"final\" = ?, \"FTT\" = ? WHERE \"sm_num\" = ?",
         {dao::Value(QStringLiteral("+")), dao::Value(QStringLiteral("9")), dao::Value(cem)}},
        {"attempt renamed",
         "UPDATE \"Smoke\" SET \"name\" = ? WHERE \"sm_num\" = ?",
         {dao::Value(QStringLiteral("Ahmet")), dao::Value(deniz)}},
        {"visit deleted", nullptr, {}, 5},
        {"attempt added",
         "INSERT INTO \"Smoke\" (\"name\", \"relapse\", \"date1\", \"final\") VALUES (?, 1, ?, ?)",
         {dao::Value(QStringLiteral("Çiğdem")), dao::Value(today.addDays(-10)),
          dao::Value(QStringLiteral("-"))}},
        {"visit of the new attempt",
         "INSERT INTO \"Smoke_Control\" (\"sm_num\", \"date\") VALUES (?, ?)",
         {dao::Value(qint64(5)), dao::Value(today.addDays(-9))}},
        {"attempt deleted", "DELETE FROM \"Smoke\" WHERE \"sm_num\" = ?", {dao::Value(bora)}},
    };
    return all;
}

// Writes that make room by deleting another row: a visit written, or renumbered, into another
// attempt's visit number (the visit deleted belongs to another attempt than the one written), and
// a card renumbered into another's number.
const std::vector<Write>& replacingWrites()
{
    static const std::vector<Write> all = {
        {"INSERT OR REPLACE of a visit into another attempt's visit",
         "INSERT OR REPLACE INTO \"Smoke_Control\" (\"smc_num\", \"sm_num\", \"date\", \"CO\") VALUES (1, ?, ?, ?)",
         {dao::Value(deniz), dao::Value(today.addDays(-4)), dao::Value(QStringLiteral("7"))}},
        {"REPLACE INTO of a visit into another attempt's visit",
         "REPLACE INTO \"Smoke_Control\" (\"smc_num\", \"sm_num\", \"date\") VALUES (3, ?, ?)",
         {dao::Value(cem), dao::Value(today.addDays(-6))}},
        {"UPDATE OR REPLACE of a visit's number into another attempt's visit",
         "UPDATE OR REPLACE \"Smoke_Control\" SET \"smc_num\" = 3 WHERE \"smc_num\" = ?",
         {dao::Value(qint64(4))}},
        {"UPDATE OR REPLACE of a card's number into another card",
         "UPDATE OR REPLACE \"Smoke\" SET \"sm_num\" = ? WHERE \"sm_num\" = ?",
         {dao::Value(ayse), dao::Value(bora)}},
    };
    return all;
}

int compareWithCollation(void* collation, int aLength, const void* a, int bLength, const void* b)
{
    return static_cast<const dao::TextCollation*>(collation)->compare(static_cast<const char*>(a), aLength,
                                                                      static_cast<const char*>(b), bLength);
}

// A write made by another tool on the file (a technician's SQL), through SQLite itself with its
// defaults: the file's triggers run, but a row deleted to make room passes its delete trigger by.
void writeWithTool(const Write& write)
{
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(smokePath().toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const dao::TextCollation collation(
        dao::collatingOrderFromLocale(schema::smokeSchema().collatingOrder.toString()));
    sqlite3_create_collation(raw, "JET", SQLITE_UTF8, const_cast<dao::TextCollation*>(&collation),
                             compareWithCollation);
    sqlite3_busy_timeout(raw, 5000);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, write.sql, -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
    for (std::size_t i = 0; i < write.values.size(); ++i) {
        const dao::Value& value = write.values[i];
        if (value.isText() || value.kind() == dao::Value::Kind::Date) {
            const QByteArray text = value.kind() == dao::Value::Kind::Date
                                        ? value.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8()
                                        : value.toString().toUtf8();
            sqlite3_bind_text(statement, int(i) + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(statement, int(i) + 1, value.toLongLong());
        }
    }
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << sqlite3_errmsg(raw);
    sqlite3_finalize(statement);
    sqlite3_close_v2(raw);
}

// Every attempt's visits counted from the visit rows themselves, with a plain GROUP BY: number,
// count and last visit's day. The oracle of the tally, which it never reads.
QStringList countedFromVisits()
{
    QStringList rows;
    dao::Database file = dao::OpenDatabase(smokePath());
    for (dao::Recordset counted = file.OpenRecordset(QStringLiteral(
             "SELECT s.\"sm_num\", count(c.\"smc_num\"), COALESCE(substr(max(c.\"date\"), 1, 10), '') "
             "FROM \"Smoke\" AS s LEFT JOIN \"Smoke_Control\" AS c ON c.\"sm_num\" = s.\"sm_num\" "
             "GROUP BY s.\"sm_num\" ORDER BY s.\"sm_num\""));
         !counted.AtEOF(); counted.MoveNext())
        rows << QStringLiteral("%1|%2|%3").arg(counted.Fields(0).toString(), counted.Fields(1).toString(),
                                               counted.Fields(2).toString());
    file.Close();
    return rows;
}

// The attempts the program keeps, brought up to date with the file, in the oracle's form.
QStringList keptAttempts()
{
    if (!smoking::keepSmokeDatabaseOpen())
        return {};
    smoking::attemptTally().refresh();
    std::vector<const smoking::AttemptFacts*> attempts;
    for (const smoking::AttemptFacts& facts : smoking::attemptTally().attempts())
        attempts.push_back(&facts);
    std::sort(attempts.begin(), attempts.end(), [](auto* a, auto* b) { return a->number < b->number; });
    QStringList rows;
    for (const smoking::AttemptFacts* facts : attempts)
        rows << QStringLiteral("%1|%2|%3").arg(facts->number).arg(facts->visitCount).arg(
                    facts->lastVisit.isValid() ? facts->lastVisit.toString(Qt::ISODate) : QString());
    return rows;
}

void runWrite(const Write& write)
{
    const smoking::SmokeDatabaseScope database;
    ASSERT_TRUE(database.isOpen());
    if (write.sql)
        dbSmoke.Execute(QString::fromUtf8(write.sql), write.values);
    else
        smokevisit::deleteVisit(write.deletedVisit);
}

QString rowText(const smoking::FollowUpRow& row)
{
    return QStringList{row.name,
                       row.quitDate ? row.quitDate->toString(Qt::ISODate) : QStringLiteral("-"),
                       row.lastVisit.toString(Qt::ISODate),
                       QString::number(row.visitCount),
                       row.nextControl ? row.nextControl->toString(Qt::ISODate) : QStringLiteral("-"),
                       row.result}
        .join(u'|');
}

// Every list and count the follow-up window shows, as text.
QStringList lists()
{
    QStringList shown;
    const auto add = [&shown](const char* list, const smoking::FollowUpRows& rows) {
        for (const smoking::FollowUpRow& row : rows)
            shown << QLatin1String(list) + u' ' + rowText(row);
    };
    add("due", smoking::dueControls(today, 30));
    add("concluded", smoking::concludedAttempts(QString()));
    add("successful", smoking::concludedAttempts(QStringLiteral("-")));
    add("dropped", smoking::droppedOutAttempts(today));
    const smoking::OutcomeCounts counts = smoking::outcomeCounts();
    for (std::size_t row = 1; row < counts.cells.size(); ++row)
        shown << QStringLiteral("outcome %1: %2 %3 %4")
                     .arg(row)
                     .arg(counts.cells[row][0])
                     .arg(counts.cells[row][1])
                     .arg(counts.cells[row][2]);
    return shown;
}

// The tally's rows: attempt, change number, visits, last visit, first CO's mark.
QStringList tallyRows()
{
    QStringList rows;
    if (!smoking::keepSmokeDatabaseOpen())
        return rows;
    for (dao::Recordset tally = dbSmoke.OpenRecordset(
             QStringLiteral("SELECT \"sm_num\", \"change_num\", \"visits\", \"last_visit\", \"first_co\" "
                            "FROM \"Smoke_Tally\" ORDER BY \"sm_num\""));
         !tally.AtEOF(); tally.MoveNext()) {
        QStringList fields;
        for (int field = 0; field < 5; ++field)
            fields << (tally.Fields(field).isNull() ? QStringLiteral("Null")
                                                    : tally.Fields(field).toString());
        rows << fields.join(u'|');
    }
    return rows;
}

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// What reading the whole file shows: the file opened anew, as after a restart.
QStringList recounted()
{
    closeSmokeDatabase();
    return lists();
}

class FollowUpWorkstations : public ::testing::Test {
protected:
    // Each case of a table on the four attempts as SetUp makes them, in a file made anew.
    void makeTheFileAnew()
    {
        closeSmokeDatabase();
        ASSERT_TRUE(QFile::remove(smokePath()));
        SetUp();
    }

    void SetUp() override
    {
        followuptest::setToday(today);
        followuptest::loadMain(QStringLiteral("Zeki Ak"), QStringLiteral("1970"), 1);
        followuptest::setCalendar({7, 14, 30, 39});
        const auto attempt = [](const QString& name, QDate quit, const QString& result,
                                const std::vector<QDate>& visits) {
            const qint64 number = followuptest::addAttempt(name, {{"date1", dao::Value(quit)},
                                                                  {"final", dao::Value(result)},
                                                                  {"FTT", dao::Value(QStringLiteral("5"))}});
            for (const QDate& day : visits)
                followuptest::addVisit(number, day, {{"CO", dao::Value(QStringLiteral("12"))}});
            return number;
        };
        ASSERT_EQ(attempt(QStringLiteral("Ayşe"), today.addDays(-300), QStringLiteral("+"),
                          {today.addDays(-290), today.addDays(-280)}),
                  ayse);
        ASSERT_EQ(
            attempt(QStringLiteral("Bora"), today.addDays(-250), QStringLiteral("-"), {today.addDays(-240)}),
            bora);
        ASSERT_EQ(attempt(QStringLiteral("Cem"), today.addDays(-30), QString(), {today.addDays(-20)}), cem);
        ASSERT_EQ(attempt(QStringLiteral("Deniz"), today.addDays(-200), QString(), {today.addDays(-190)}),
                  deniz);
    }

    // The other workstation's write, by its place in writes().
    static void writeElsewhere(std::size_t index)
    {
        testsupport::ChildProcess child(worker, QString::number(index));
        ASSERT_TRUE(child.waitForEnd(60000));
        ASSERT_EQ(child.exitCode(), 0);
        ASSERT_TRUE(child.lines().contains("written")) << child.lines().join('\n').toStdString();
    }
};

} // namespace

// A visit written in a transaction, the process killed before its commit.
TEST(DISABLED_FollowUpWorkstationWorker, IsKilledBeforeItsCommit)
{
    ASSERT_FALSE(testsupport::childWork().isEmpty());
    testsupport::useParentFolders();
    followuptest::setToday(today);
    const smoking::SmokeDatabaseScope database;
    ASSERT_TRUE(database.isOpen());
    dbSmoke.BeginTrans();
    dbSmoke.Execute(
        QStringLiteral("INSERT INTO \"Smoke_Control\" (\"sm_num\", \"date\", \"CO\") VALUES (?, ?, ?)"),
        {dao::Value(bora), dao::Value(today.addDays(-1)), dao::Value(QStringLiteral("3"))});
    testsupport::tellParent("begun");
    std::raise(SIGKILL);
}

TEST(DISABLED_FollowUpWorkstationWorker, Writes)
{
    ASSERT_FALSE(testsupport::childWork().isEmpty());
    testsupport::useParentFolders();
    followuptest::setToday(today);
    runWrite(writes().at(std::size_t(testsupport::childWork().toInt())));
    closeSmokeDatabase();
    testsupport::tellParent("written");
}

TEST(DISABLED_FollowUpWorkstationWorker, WritesMakingRoom)
{
    ASSERT_FALSE(testsupport::childWork().isEmpty());
    testsupport::useParentFolders();
    followuptest::setToday(today);
    runWrite(replacingWrites().at(std::size_t(testsupport::childWork().toInt())));
    closeSmokeDatabase();
    testsupport::tellParent("written");
}

TEST_F(FollowUpWorkstations, TheKeptListsShowAfterEachWriteElsewhereWhatTheWholeFileShows)
{
    QStringList shown = recounted();
    ASSERT_FALSE(shown.isEmpty());
    for (std::size_t index = 0; index < writes().size(); ++index) {
        SCOPED_TRACE(writes()[index].name);
        const quint64 whole = smoking::attemptTally().wholeReadings();
        writeElsewhere(index);
        const QStringList kept = lists();
        EXPECT_EQ(smoking::attemptTally().wholeReadings(), whole) << "read from the tally";
        const QStringList fresh = recounted();
        EXPECT_EQ(kept, fresh);
        if (QLatin1String(writes()[index].name) != QLatin1String("complaint only")) {
            EXPECT_NE(fresh, shown) << "the write changed what the lists show";
        }
        shown = fresh;
    }
}

// A copy of the file written over the one open, as a restore by hand does: the tally's numbers go
// on from the copy's, past the number read last, but the attempt of the newest change read is
// numbered lower there, which tells the files apart, and the whole file is read.
TEST_F(FollowUpWorkstations, AFileCopiedOverTheOpenOneIsReadWhole)
{
    const QString copy = smokePath() + QStringLiteral(".copy");
    closeSmokeDatabase();
    ASSERT_TRUE(QFile::copy(smokePath(), copy));
    ASSERT_FALSE(recounted().isEmpty());
    writeElsewhere(0); // a visit added, which the copy lacks
    ASSERT_FALSE(lists().isEmpty());
    const quint64 whole = smoking::attemptTally().wholeReadings();
    {
        QFile from(copy);
        QFile to(smokePath());
        ASSERT_TRUE(from.open(QIODevice::ReadOnly));
        ASSERT_TRUE(to.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(to.write(from.readAll()), from.size());
    }
    // Two writes into the copy, whose first takes the number read last.
    writeElsewhere(2);
    writeElsewhere(5);
    const QStringList kept = lists();
    EXPECT_EQ(smoking::attemptTally().wholeReadings(), whole + 1);
    EXPECT_EQ(kept, recounted());
}

// A file of an earlier version, without the tally, gains its table and triggers at its opening in
// one transaction that counts what was written before; what is written after is read from it.
TEST_F(FollowUpWorkstations, AFileWithoutTheTallyGainsItAtOpening)
{
    closeSmokeDatabase();
    ASSERT_TRUE(QFile::remove(smokePath()));
    {
        // The file as the earlier version made it: every table but the tally, and a concluded
        // attempt with its visit.
        dao::Database older =
            dao::CreateDatabase(smokePath(), schema::smokeSchema().collatingOrder.toString());
        for (const schema::TableLayout& table : schema::smokeSchema().tables)
            if (!table.derived)
                older.AppendTableDef(tableDefinition(table));
        older.Execute(
            QStringLiteral(
                "INSERT INTO \"Smoke\" (\"name\", \"relapse\", \"date1\", \"final\") VALUES (?, 1, ?, ?)"),
            {dao::Value(QStringLiteral("Cem")), dao::Value(today.addDays(-30)),
             dao::Value(QStringLiteral("+"))});
        older.Execute(QStringLiteral("INSERT INTO \"Smoke_Control\" (\"sm_num\", \"date\") VALUES (1, ?)"),
                      {dao::Value(today.addDays(-20))});
    }
    const QStringList opened = lists();
    ASSERT_TRUE(dbSmoke.isOpen());
    EXPECT_EQ(dbSmoke.storedKind(QStringLiteral("Smoke_Tally")), dao::StoredKind::Table);
    EXPECT_TRUE(smoketally::tallyKept(dbSmoke));
    EXPECT_EQ(tallyRows(), QStringList{QStringLiteral("1|1|1|2024-05-26|n")});
    EXPECT_TRUE(opened.contains(QStringLiteral("concluded Cem|2024-05-16|2024-05-26|1|-|+")))
        << opened.join(u'\n').toStdString();
    const quint64 whole = smoking::attemptTally().wholeReadings();
    writeElsewhere(0); // a visit of the first attempt
    const QStringList kept = lists();
    EXPECT_EQ(smoking::attemptTally().wholeReadings(), whole);
    EXPECT_EQ(kept, recounted());
    EXPECT_TRUE(kept.contains(QStringLiteral("concluded Cem|2024-05-16|2024-06-12|2|-|+")))
        << kept.join(u'\n').toStdString();
}

// The tally holds what the writes made of it and nothing else: numbered one change after another
// from the first write on, whatever workstation reads it.
TEST_F(FollowUpWorkstations, TheTallyIsNumberedByTheWritesAlone)
{
    ASSERT_FALSE(recounted().isEmpty());
    const QStringList expected = {
        QStringLiteral("1|3|2|2023-09-09|t12"),
        QStringLiteral("2|5|1|2023-10-19|t12"),
        QStringLiteral("3|7|1|2024-05-26|t12"),
        QStringLiteral("4|9|1|2023-12-08|t12"),
    };
    EXPECT_EQ(tallyRows(), expected);
    // A write of no field the lists read leaves it as it was.
    writeElsewhere(4);
    EXPECT_EQ(tallyRows(), expected);
}

// Opening the file, reading every list and closing it again changes no byte of it.
TEST_F(FollowUpWorkstations, ReadingTheListsLeavesTheFileAsItWas)
{
    closeSmokeDatabase();
    const QByteArray before = fileHash(smokePath());
    ASSERT_FALSE(before.isEmpty());
    ASSERT_FALSE(lists().isEmpty());
    ASSERT_TRUE(dbSmoke.isOpen());
    ASSERT_FALSE(recounted().isEmpty());
    closeSmokeDatabase();
    EXPECT_EQ(fileHash(smokePath()), before);
}

// A workstation killed in the middle of its write leaves neither the visit nor its count: the
// kept lists still show what the whole file shows, and the next write is read from the tally.
TEST_F(FollowUpWorkstations, AWriterKilledBeforeItsCommitLeavesTheListsAsTheFileIs)
{
    const QStringList shown = recounted();
    ASSERT_FALSE(shown.isEmpty());
    const QStringList tally = tallyRows();
    {
        testsupport::ChildProcess child(
            QStringLiteral("DISABLED_FollowUpWorkstationWorker.IsKilledBeforeItsCommit"),
            QStringLiteral("kill"));
        ASSERT_TRUE(child.waitForEnd(60000));
        ASSERT_TRUE(child.lines().contains("begun")) << child.lines().join('\n').toStdString();
    }
    EXPECT_EQ(lists(), shown);
    EXPECT_EQ(tallyRows(), tally);
    const quint64 whole = smoking::attemptTally().wholeReadings();
    writeElsewhere(0);
    const QStringList kept = lists();
    EXPECT_EQ(smoking::attemptTally().wholeReadings(), whole);
    EXPECT_EQ(kept, recounted());
    EXPECT_NE(kept, shown);
}

// A file whose rows were saved into a fresh file without the triggers (a repair), then written
// to: at its opening the triggers are made again and every attempt counted anew under one new
// number, the tally's row of an attempt gone with its visits kept as a row of no visits; what is
// written after is read from the tally.
TEST_F(FollowUpWorkstations, AFileThatLostItsTriggersIsCountedAnewAtOpening)
{
    ASSERT_FALSE(recounted().isEmpty());
    closeSmokeDatabase();
    {
        dao::Database repaired = dao::OpenDatabase(smokePath());
        for (const schema::TriggerLayout& trigger : schema::smokeSchema().triggers)
            repaired.Execute(QStringLiteral("DROP TRIGGER \"%1\"").arg(QString::fromLatin1(trigger.name)));
        repaired.Execute(QStringLiteral("DELETE FROM \"Smoke_Control\" WHERE \"sm_num\" = ?"),
                         {dao::Value(bora)});
        repaired.Execute(QStringLiteral("DELETE FROM \"Smoke\" WHERE \"sm_num\" = ?"), {dao::Value(bora)});
        repaired.Execute(
            QStringLiteral("INSERT INTO \"Smoke_Control\" (\"sm_num\", \"date\", \"CO\") VALUES (?, ?, ?)"),
            {dao::Value(cem), dao::Value(today.addDays(-5)), dao::Value(QStringLiteral("8"))});
        repaired.Close();
    }
    const QStringList opened = lists();
    EXPECT_TRUE(smoketally::tallyKept(dbSmoke));
    EXPECT_EQ(
        tallyRows(),
        (QStringList{QStringLiteral("1|10|2|2023-09-09|t12"), QStringLiteral("2|10|0|Null|Null"),
                     QStringLiteral("3|10|2|2024-06-10|t12"), QStringLiteral("4|10|1|2023-12-08|t12")}));
    EXPECT_EQ(opened, recounted());
    const quint64 whole = smoking::attemptTally().wholeReadings();
    writeElsewhere(0);
    const QStringList kept = lists();
    EXPECT_EQ(smoking::attemptTally().wholeReadings(), whole);
    EXPECT_EQ(kept, recounted());
    EXPECT_NE(kept, opened);
}

// Each write that makes room by deleting another row (INSERT OR REPLACE, REPLACE INTO, UPDATE OR
// REPLACE of a visit into another attempt's visit, a card renumbered into another's), made at
// another workstation while this one keeps its lists: the kept attempts equal a count from the
// visit rows at once, without reading the whole file.
TEST_F(FollowUpWorkstations, AWriteMakingRoomElsewhereLeavesTheKeptAttemptsAsTheVisitsCount)
{
    for (std::size_t index = 0; index < replacingWrites().size(); ++index) {
        SCOPED_TRACE(replacingWrites()[index].name);
        if (index > 0) {
            ASSERT_NO_FATAL_FAILURE(makeTheFileAnew());
        }
        ASSERT_EQ(keptAttempts(), countedFromVisits());
        const QStringList before = countedFromVisits();
        const quint64 whole = smoking::attemptTally().wholeReadings();
        testsupport::ChildProcess child(QStringLiteral("DISABLED_FollowUpWorkstationWorker.WritesMakingRoom"),
                                        QString::number(index));
        ASSERT_TRUE(child.waitForEnd(60000));
        ASSERT_TRUE(child.lines().contains("written")) << child.lines().join('\n').toStdString();
        const QStringList counted = countedFromVisits();
        EXPECT_NE(counted, before) << "the write changed the visits' counts";
        EXPECT_EQ(keptAttempts(), counted);
        EXPECT_EQ(smoking::attemptTally().wholeReadings(), whole) << "read from the tally";
        closeSmokeDatabase();
        EXPECT_EQ(keptAttempts(), counted) << "after a restart";
    }
}

// The same writes made by another tool with SQLite's defaults, whose deletions to make room pass
// the delete triggers by, with this workstation closed: at the next opening the tally is found to
// differ from the visits and counted anew, and the lists equal a count from the visit rows.
TEST_F(FollowUpWorkstations, AWriteMakingRoomByAnotherToolIsCountedAnewAtTheNextOpening)
{
    for (std::size_t index = 0; index < replacingWrites().size(); ++index) {
        SCOPED_TRACE(replacingWrites()[index].name);
        if (index > 0) {
            ASSERT_NO_FATAL_FAILURE(makeTheFileAnew());
        }
        ASSERT_EQ(keptAttempts(), countedFromVisits());
        closeSmokeDatabase();
        writeWithTool(replacingWrites()[index]);
        const QStringList counted = countedFromVisits();
        EXPECT_EQ(keptAttempts(), counted);
        ASSERT_TRUE(dbSmoke.isOpen());
        EXPECT_TRUE(smoketally::tallyAgrees(dbSmoke));
        closeSmokeDatabase();
        EXPECT_EQ(keptAttempts(), counted) << "after a restart";
    }
}

// A file changed elsewhere and copied over the open one, where the attempt of the newest change
// this workstation read was changed again there and numbered past it: the numbers alone would let
// the kept attempts pass, with a visit added here that the copy lacks and a visit added in the
// copy that this workstation never read. The tally's fingerprint tells the files apart and the
// kept attempts equal a count from the copy's visit rows.
TEST_F(FollowUpWorkstations, AFileChangedElsewhereAndCopiedOverTheOpenOneIsCountedFromItsVisits)
{
    const QString copy = smokePath() + QStringLiteral(".elsewhere");
    closeSmokeDatabase();
    ASSERT_TRUE(QFile::copy(smokePath(), copy));
    const auto addVisit = [](dao::Database& file, qint64 attempt, int daysAgo) {
        file.Execute(QStringLiteral("INSERT INTO \"Smoke_Control\" (\"sm_num\", \"date\") VALUES (?, ?)"),
                     {dao::Value(attempt), dao::Value(today.addDays(-daysAgo))});
    };
    {
        // This clinic: a visit of Cem's, then one of Ayşe's, read by this workstation.
        dao::Database here = dao::OpenDatabase(smokePath());
        addVisit(here, cem, 3);
        addVisit(here, ayse, 2);
        here.Close();
    }
    ASSERT_EQ(keptAttempts(), countedFromVisits());
    {
        // Elsewhere: a visit of Deniz's, then two of Ayşe's, the last numbered past this one's.
        dao::Database there = dao::OpenDatabase(copy);
        addVisit(there, deniz, 5);
        addVisit(there, ayse, 4);
        addVisit(there, ayse, 1);
        there.Close();
    }
    const quint64 whole = smoking::attemptTally().wholeReadings();
    {
        QFile from(copy);
        QFile to(smokePath());
        ASSERT_TRUE(from.open(QIODevice::ReadOnly));
        ASSERT_TRUE(to.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(to.write(from.readAll()), from.size());
    }
    const QStringList counted = countedFromVisits();
    EXPECT_EQ(keptAttempts(), counted);
    EXPECT_EQ(smoking::attemptTally().wholeReadings(), whole + 1);
    EXPECT_TRUE(counted.contains(QStringLiteral("4|2|%1").arg(today.addDays(-5).toString(Qt::ISODate))))
        << counted.join(u' ').toStdString();
}

// An attempt deleted at another workstation, and a visit moved from one attempt to another there:
// the kept attempts lose the deleted one and count the moved visit where it now is.
TEST_F(FollowUpWorkstations, AnAttemptDeletedElsewhereIsNoLongerKept)
{
    ASSERT_EQ(keptAttempts(), countedFromVisits());
    for (std::size_t index = 0; index < writes().size(); ++index) {
        const QLatin1String name(writes()[index].name);
        if (name != QLatin1String("attempt deleted") && name != QLatin1String("visit moved to another attempt"))
            continue;
        SCOPED_TRACE(writes()[index].name);
        writeElsewhere(index);
        EXPECT_EQ(keptAttempts(), countedFromVisits());
    }
    EXPECT_EQ(keptAttempts().size(), 3);
}

// The lists read inside a transaction that is then rolled back (a visit added in it): what was
// read there is not kept, and the lists afterwards equal a count from the visit rows.
TEST_F(FollowUpWorkstations, ListsReadInsideATransactionRolledBackAreNotKept)
{
    ASSERT_TRUE(smoking::keepSmokeDatabaseOpen());
    const QStringList counted = countedFromVisits();
    ASSERT_EQ(keptAttempts(), counted);
    {
        dao::Transaction work(dbSmoke);
        dbSmoke.Execute(QStringLiteral("INSERT INTO \"Smoke_Control\" (\"sm_num\", \"date\") VALUES (?, ?)"),
                        {dao::Value(bora), dao::Value(today.addDays(-1))});
        EXPECT_NE(keptAttempts(), counted) << "inside, the lists show the visit added";
        work.Rollback();
    }
    EXPECT_EQ(keptAttempts(), counted);
}

// A file changed elsewhere and renamed over the open one (a copy put in place by hand): this
// workstation's connection still reads the file it opened, so the move is noticed, the file at
// the path opened anew, and the kept attempts equal a count from its visit rows.
TEST_F(FollowUpWorkstations, AFileRenamedOverTheOpenOneIsOpenedAnewAndCountedFromItsVisits)
{
    const QString copy = smokePath() + QStringLiteral(".elsewhere");
    closeSmokeDatabase();
    ASSERT_TRUE(QFile::copy(smokePath(), copy));
    ASSERT_EQ(keptAttempts(), countedFromVisits());
    {
        dao::Database there = dao::OpenDatabase(copy);
        there.Execute(QStringLiteral("INSERT INTO \"Smoke_Control\" (\"sm_num\", \"date\") VALUES (?, ?)"),
                      {dao::Value(deniz), dao::Value(today.addDays(-5))});
        there.Execute(QStringLiteral("DELETE FROM \"Smoke\" WHERE \"sm_num\" = ?"), {dao::Value(bora)});
        there.Close();
    }
    ASSERT_EQ(std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(smokePath()).constData()), 0);
    const QStringList counted = countedFromVisits();
    EXPECT_EQ(keptAttempts(), counted);
    EXPECT_EQ(counted.size(), 3);
}

// The outcome table is moved by the attempts another workstation's write changed: the tally gives
// each with its facts before and after, and none once the file was read whole since (the table
// is then counted anew).
TEST_F(FollowUpWorkstations, TheTallyGivesTheAttemptsAWriteElsewhereChanged)
{
    ASSERT_FALSE(recounted().isEmpty());
    smoking::AttemptTally& tally = smoking::attemptTally();
    const quint64 before = tally.version();
    ASSERT_TRUE(tally.changesSince(before).has_value());
    EXPECT_TRUE(tally.changesSince(before)->empty());
    writeElsewhere(2); // the CO of Bora's first visit changed from 12 to 30
    ASSERT_FALSE(lists().isEmpty());
    const auto changes = tally.changesSince(before);
    ASSERT_TRUE(changes.has_value());
    ASSERT_EQ(changes->size(), 1u);
    const smoking::AttemptChange& change = changes->front();
    ASSERT_TRUE(change.before && change.after);
    EXPECT_EQ(change.before->number, bora);
    EXPECT_EQ(change.after->number, bora);
    ASSERT_TRUE(change.before->firstCoMark && change.after->firstCoMark);
    EXPECT_EQ(*change.before->firstCoMark, QStringLiteral("t12"));
    EXPECT_EQ(*change.after->firstCoMark, QStringLiteral("t30"));

    // An attempt deleted elsewhere: before, and nothing after.
    const quint64 beforeDeletion = tally.version();
    writeElsewhere(std::size_t(std::find_if(writes().begin(), writes().end(),
                                            [](const Write& write) {
                                                return QLatin1String(write.name) == QLatin1String("attempt deleted");
                                            }) -
                               writes().begin()));
    ASSERT_FALSE(lists().isEmpty());
    const auto deleted = tally.changesSince(beforeDeletion);
    ASSERT_TRUE(deleted.has_value());
    ASSERT_FALSE(deleted->empty());
    EXPECT_TRUE(std::any_of(deleted->begin(), deleted->end(),
                            [](const smoking::AttemptChange& each) { return each.before && !each.after; }));

    const quint64 read = tally.version();
    EXPECT_EQ(recounted(), lists());
    EXPECT_FALSE(tally.changesSince(read).has_value()) << "the file opened anew was read whole";
}
