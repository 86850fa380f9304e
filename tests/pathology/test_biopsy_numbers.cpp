// Biopsy numbers are never given twice: each is higher than every number ever given in
// `Pathology`, also after the highest report was deleted, and two workstations saving at once
// take different numbers.

#include "../exam/ExamFixture.h"
#include "core/DatabaseHandles.h"
#include "data/RecordNumbers.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <QDate>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// One name for three uses: the recordset the tests open, the table that addRecordUnderNewNumber
// numbers, and the key of the mark's row in `Given Numbers`. The SQL texts below spell the table
// out again.
const QString table = u"Pathology"_s;

// Returns the number the new row was stored under. The lambda leaves `Count` alone, since choosing
// it is the work of addRecordUnderNewNumber. Callers pass a recordset opened on the same
// `database`.
qint64 addReport(dao::Database& database, dao::Recordset& reports, const QString& name)
{
    return addRecordUnderNewNumber(database, reports, table, [&name](dao::Recordset& row) {
        row.SetField(u"Name"_s, dao::Value(name));
        row.SetField(u"Speciality"_s, dao::Value(9));
        row.SetField(u"Date"_s, dao::Value(QDate(2024, 6, 15)));
    });
}

void deleteReport(qint64 count)
{
    // Plain SQL on `dbCorvane`, past the recordset the test holds open.
    dbCorvane.Execute(u"DELETE FROM \"Pathology\" WHERE \"Count\" = ?"_s, {dao::Value(count)});
}

class BiopsyNumbers : public ::testing::Test {
protected:
    void SetUp() override { examtest::loadMain(u"Deniz Yıldırım"_s, u"1975"_s, 9, u"Pathology"_s); }
};

TEST_F(BiopsyNumbers, ANumberIsNeverGivenAgainAfterTheHighestWasDeleted)
{
    dao::Recordset reports = dbCorvane.OpenRecordset(table);
    EXPECT_EQ(addReport(dbCorvane, reports, u"A"_s), 1) << "the first of an empty table";
    EXPECT_EQ(addReport(dbCorvane, reports, u"B"_s), 2);
    // Leaves 1 as the highest row, so counting on from the rows would give 2 again.
    deleteReport(2);
    EXPECT_EQ(addReport(dbCorvane, reports, u"C"_s), 3) << "2 was given once";
    deleteReport(3);
    deleteReport(1);
    EXPECT_EQ(addReport(dbCorvane, reports, u"D"_s), 4) << "the table empty, the numbers given still count";
}

TEST_F(BiopsyNumbers, NumbersGivenBeforeTheMarkWasKeptCountToo)
{
    // A report stored as 57 by an earlier version, which kept no mark.
    dbCorvane.Execute(u"INSERT INTO \"Pathology\" (\"Count\", \"Name\", \"Speciality\") VALUES (57, 'X', 9)"_s);
    dao::Recordset reports = dbCorvane.OpenRecordset(table);
    // 57 + 1: the row went in by plain SQL, so the number has to come from the rows as well as
    // from the mark.
    EXPECT_EQ(addReport(dbCorvane, reports, u"A"_s), 58);
}

TEST_F(BiopsyNumbers, TwoWorkstationsSavingAtOnceTakeDifferentNumbers)
{
    constexpr int perStation = 25;
    std::vector<qint64> given[2];
    std::vector<std::thread> stations;
    // Each thread fills its own vector, so the two need no lock.
    for (auto& numbers : given)
        stations.emplace_back([&numbers] {
            // A connection of its own for each thread, opened on the same database by name.
            dao::Database station = dao::OpenDatabase(dbCorvane.Name());
            dao::Recordset reports = station.OpenRecordset(table);
            for (int i = 0; i < perStation; ++i)
                numbers.push_back(addReport(station, reports, u"Station"_s));
        });
    // Both threads must have ended before their vectors are read.
    for (std::thread& station : stations)
        station.join();
    std::set<qint64> all(given[0].begin(), given[0].end());
    all.insert(given[1].begin(), given[1].end());
    EXPECT_EQ(all.size(), std::size_t(2 * perStation)) << "no number given twice";
    // With 50 different numbers counted from 1, a highest of 50 also means that none was skipped.
    EXPECT_EQ(*all.rbegin(), 2 * perStation);
    dao::Recordset mark = dbCorvane.OpenRecordset(
        u"SELECT \"Highest\" FROM \"Given Numbers\" WHERE \"Table Name\" = ?"_s, {dao::Value(table)});
    ASSERT_FALSE(mark.AtEOF());
    EXPECT_EQ(mark.Fields(u"Highest"_s).toLongLong(), 2 * perStation);
}

} // namespace
