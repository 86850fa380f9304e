// New record numbers: two workstations saving at the same moment never take the same number.

#include "DataTestSupport.h"
#include "core/DatabaseHandles.h"
#include "data/DatabaseOpening.h"
#include "data/RecordNumbers.h"
#include "platform/dao/DaoError.h"

#include <atomic>
#include <gtest/gtest.h>
#include <set>
#include <thread>

using namespace datatest;

TEST(RecordNumbers, FirstRecordGetsOneAndTheNextTheHighestPlusOne)
{
    ASSERT_TRUE(veritabanlariniac());
    // The inner lambda copies name, so the filler does not depend on how long the caller's string
    // lives.
    auto fill = [](const QString& name) {
        return [name](dao::Recordset& row) { row.SetField(QStringLiteral("Name"), name); };
    };
    EXPECT_EQ(addNumberedRecord(rsOperation, QStringLiteral("Operation"), fill(QStringLiteral("A"))), 1);
    // Inserted directly, without addNumberedRecord, and leaving a gap from 1 to 41. The next
    // number must come from what the table holds now: 41 + 1 = 42, not 2 from a count of calls or
    // 3 from the number of rows.
    dbCorvane.Execute(QStringLiteral("INSERT INTO Operation (Count, Name) VALUES (?, ?)"),
                      {41, QStringLiteral("B")});
    EXPECT_EQ(addNumberedRecord(rsOperation, QStringLiteral("Operation"), fill(QStringLiteral("C"))), 42);
    rsOperation.Seek(QStringLiteral("="), 42);
    ASSERT_FALSE(rsOperation.NoMatch());
    EXPECT_EQ(rsOperation.Fields(QStringLiteral("Name")).toString(), QStringLiteral("C"));
}

// Two workstations, each with its own connection to the shared file, save at once.
TEST(RecordNumbers, TwoWorkstationsSavingAtOnceNeverCollide)
{
    ASSERT_TRUE(veritabanlariniac());
    const QString path = dataFile(QStringLiteral("Corvane.mdb"));
    constexpr int perWorkstation = 60;
    // Atomic because both threads may add to it at the same time.
    std::atomic<int> failures{0};
    // Runs once in each thread and opens its own connection there, so the two share only the file,
    // as separate workstations would. The captures by reference are valid because both threads are
    // joined before the locals go.
    auto workstation = [&](const QString& name) {
        try {
            dao::Database db = dao::OpenDatabase(path);
            dao::Recordset table = db.OpenRecordset(QStringLiteral("Echo"));
            table.setIndex(QStringLiteral("PrimaryKey"));
            for (int i = 0; i < perWorkstation; ++i)
                db.AddNumbered(table, QStringLiteral("Echo"), QStringLiteral("Count"),
                               [&](dao::Recordset& row) { row.SetField(QStringLiteral("Name"), name); });
            db.Close();
        } catch (const dao::DaoError&) {
            // A DaoError that left the thread function would end the whole process through
            // std::terminate, so it is counted here and judged on the main thread after the joins.
            ++failures;
        }
    };
    std::thread one(workstation, QStringLiteral("one"));
    std::thread two(workstation, QStringLiteral("two"));
    one.join();
    two.join();
    ASSERT_EQ(failures, 0);

    dao::Recordset all = dbCorvane.OpenRecordset(QStringLiteral("SELECT Count FROM Echo ORDER BY Count"), {});
    // A set drops duplicates: had both threads stored the same number, it would end up smaller
    // than the count of rows.
    std::set<qint64> numbers;
    int rows = 0;
    for (; !all.AtEOF(); all.MoveNext(), ++rows)
        numbers.insert(all.Fields(0).toLongLong());
    EXPECT_EQ(rows, 2 * perWorkstation);
    EXPECT_EQ(numbers.size(), std::size_t(2 * perWorkstation));
    // The set is sorted, so rbegin is the highest number. With 60 records from each thread, 120
    // rows, 120 different numbers and a highest of 120 mean that numbering from 1 left no gap.
    EXPECT_EQ(*numbers.rbegin(), 2 * perWorkstation);
}

// A table whose numbers are never given twice: A and B are added, B (the highest) deleted, C
// added. C is number 3, both as returned (the number the window shows) and as stored, and the
// table's mark of the highest number given is 3.
TEST(RecordNumbers, ANumberDeletedAtTheTopIsNeverStoredAgain)
{
    ASSERT_TRUE(veritabanlariniac());
    const QString table = QStringLiteral("Pathology");
    auto add = [&](const QString& name) {
        return addRecordUnderNewNumber(dbCorvane, rsPathology, table, [&name](dao::Recordset& row) {
            row.SetField(QStringLiteral("Name"), dao::Value(name));
        });
    };
    ASSERT_EQ(add(QStringLiteral("A")), 1);
    ASSERT_EQ(add(QStringLiteral("B")), 2);
    // Deleted directly, so A with number 1 is the highest row left. The highest plus one, the rule
    // of the first test, would now give 2 a second time.
    dbCorvane.Execute(QStringLiteral("DELETE FROM Pathology WHERE Count = 2"), {});
    EXPECT_EQ(add(QStringLiteral("C")), 3);

    dao::Recordset stored =
        dbCorvane.OpenRecordset(QStringLiteral("SELECT Count, Name FROM Pathology ORDER BY Count"), {});
    QStringList rows;
    for (; !stored.AtEOF(); stored.MoveNext())
        rows << stored.Fields(0).toString() + u' ' + stored.Fields(1).toString();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("1 A"), QStringLiteral("3 C")}));
    // The mark is kept apart from the records, in a row found by the table's name, which is how it
    // can outlast the deletion of record 2.
    dao::Recordset mark = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT Highest FROM \"Given Numbers\" WHERE \"Table Name\" = ?"),
        {dao::Value(table)});
    ASSERT_FALSE(mark.AtEOF());
    EXPECT_EQ(mark.Fields(0).toLongLong(), 3);
}
