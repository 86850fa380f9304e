/*
 * Tests several connections to one database file, in threads, in two processes and side by side in
 * one thread, and the transactions that keep them apart. Most tests start from the file that
 * examDatabase() creates and open their own connections to it by path. Writers number their rows
 * through AddNumbered, and the tests then check that no number was lost or taken twice. Others
 * check that a connection already open sees rows and table definitions changed through another,
 * and that abandoned work leaves nothing behind.
 */
#include "DaoTestSupport.h"
#include "platform/dao/Transaction.h"

#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace dao;
using daotest::databasePath;
using daotest::errorOf;

namespace {

constexpr int rowsPerWriter = 50;

// Creates the file with one table and no rows, and hands back only its path, so that each writer
// opens a connection of its own. The unique index on "Count" makes a number taken twice an error
// instead of a silent duplicate.
QString examDatabase()
{
    const QString path = databasePath(QStringLiteral("Corvane.mdb"));
    Database db = CreateDatabase(path, CollatingOrder::General);
    TableDef def(QStringLiteral("Physical Exam"));
    def.CreateField(QStringLiteral("Count"), DataType::Long);
    def.CreateField(QStringLiteral("Name"), DataType::Text, 40);
    def.CreateIndex(QStringLiteral("PrimaryKey"), {QStringLiteral("Count")}, true, true);
    db.AppendTableDef(def);
    return path;
}

// One workstation: opens the file itself and adds its rows, each under "highest + 1".
void addExams(const QString& path, const QString& writer)
{
    Database db = OpenDatabase(path);
    Recordset rs = db.OpenRecordset(QStringLiteral("Physical Exam"));
    rs.setIndex(QStringLiteral("PrimaryKey"));
    for (int i = 0; i < rowsPerWriter; ++i)
        db.AddNumbered(rs, QStringLiteral("Physical Exam"), QStringLiteral("Count"),
                       [&](Recordset& row) { row.SetField(QStringLiteral("Name"), writer); });
}

void expectEveryNumberOnce(const QString& path, int writers)
{
    Database db = OpenDatabase(path);
    Recordset rs = db.OpenRecordset(QStringLiteral("Physical Exam"));
    rs.setIndex(QStringLiteral("PrimaryKey"));
    EXPECT_EQ(rs.RecordCount(), rowsPerWriter * writers);
    // The set drops repeats, so its size counts distinct numbers. With two writers, 100 distinct
    // whole numbers whose lowest is 1 and highest is 100 can only be 1 to 100 without a gap.
    std::set<qint64> numbers;
    for (rs.MoveFirst(); !rs.AtEOF(); rs.MoveNext())
        numbers.insert(rs.Fields(QStringLiteral("Count")).toLongLong());
    EXPECT_EQ(numbers.size(), size_t(rowsPerWriter * writers));
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), rowsPerWriter * writers);
}

} // namespace

TEST(Concurrency, TwoConnectionsInThreadsNeverTakeTheSameNumber)
{
    const QString path = examDatabase();
    std::thread other([&] { addExams(path, QStringLiteral("thread")); });
    addExams(path, QStringLiteral("main"));
    other.join();
    expectEveryNumberOnce(path, 2);
}

TEST(Concurrency, TwoProcessesNeverTakeTheSameNumber)
{
    const QString path = examDatabase();
    // No connection is open in this test at the fork: parent and child each open the file
    // afterwards in addExams, as an SQLite connection must not be carried into a child process.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int status = 0;
        try {
            addExams(path, QStringLiteral("child"));
        } catch (...) {
            // An exception must not leave this block, or the child would unwind into the test
            // runner's copy and carry on as a second run; it becomes exit status 1 for the parent
            // to see.
            status = 1;
        }
        // _exit ends the child without the exit handlers and without flushing output buffers
        // copied from the parent, which would otherwise be written twice.
        _exit(status);
    }
    addExams(path, QStringLiteral("parent"));
    int status = -1;
    waitpid(child, &status, 0);
    // The exit status means something only after a normal exit, so a child killed by a signal
    // stops the test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    expectEveryNumberOnce(path, 2);
}

TEST(Concurrency, ChangesOfAnotherConnectionAreSeenBySeeks)
{
    const QString path = examDatabase();
    Database one = OpenDatabase(path), two = OpenDatabase(path);
    Recordset rs = one.OpenRecordset(QStringLiteral("Physical Exam"));
    rs.setIndex(QStringLiteral("PrimaryKey"));
    // Looks for 5 before it exists, so the same recordset has already answered "no match" when the
    // other connection inserts it.
    rs.Seek(QStringLiteral("="), Value(5));
    EXPECT_TRUE(rs.NoMatch());
    two.Execute(QStringLiteral("INSERT INTO \"Physical Exam\" (Count, Name) VALUES (5, 'x')"));
    rs.Seek(QStringLiteral("="), Value(5));
    EXPECT_FALSE(rs.NoMatch());
    two.Execute(QStringLiteral("UPDATE \"Physical Exam\" SET Name = 'y'"));
    rs.Edit(); // editing starts from what the file holds now
    EXPECT_EQ(rs.Fields(QStringLiteral("Name")).toString(), QStringLiteral("y"));
    rs.CancelUpdate();
    two.Execute(QStringLiteral("DELETE FROM \"Physical Exam\""));
    EXPECT_EQ(errorOf([&] { rs.Edit(); }), errRecordDeleted);
}

// Two workstations change the tables' definitions of one file: each sees the tables the other
// adds, and a field one adds after the other's lands after it, never in its place.
TEST(Concurrency, DefinitionsChangedByAnotherConnectionAreSeen)
{
    const QString path = examDatabase();
    Database one = OpenDatabase(path), two = OpenDatabase(path);
    const QString exam = QStringLiteral("Physical Exam");
    // Has this connection read the definitions before the other changes them, so an answer
    // remembered from here would show up as stale below.
    EXPECT_EQ(one.TableNames(), QStringList{exam});

    TableDef visits(QStringLiteral("Visits"));
    visits.CreateField(QStringLiteral("Day"), DataType::Date);
    two.AppendTableDef(visits);
    EXPECT_EQ(one.TableNames(), (QStringList{exam, QStringLiteral("Visits")}));
    EXPECT_EQ(one.GetTableDef(QStringLiteral("visits")).Fields.size(), 1u);

    Field weight;
    weight.Name = QStringLiteral("Weight");
    weight.Type = DataType::Long;
    two.AppendField(exam, weight);
    Field height = weight;
    height.Name = QStringLiteral("Height");
    // The first connection adds its field after the second has added Weight, so it must go by the
    // file's present definition for Height to land behind Weight.
    one.AppendField(exam, height);

    Database later = OpenDatabase(path);
    for (Database* db : {&one, &later}) {
        QStringList names;
        for (const Field& field : db->GetTableDef(exam).Fields)
            names << field.Name;
        EXPECT_EQ(names.join(u' ').toStdString(), "Count Name Weight Height");
    }
    one.Execute(QStringLiteral("INSERT INTO \"Physical Exam\" (Count, Weight, Height) VALUES (1, 70, 180)"));
    // Reading 180 and not 70 shows that the values went to the right columns. The recordset is
    // read without a move, as it opens on its first row.
    EXPECT_EQ(later.OpenRecordset(exam).Fields(QStringLiteral("Height")).toLongLong(), 180);
}

TEST(Transactions, CommitKeepsAndTheDestructorRollsBack)
{
    Database db = CreateDatabase(databasePath(), CollatingOrder::General);
    db.AppendTableDef(daotest::keyedTextTable(QStringLiteral("Job")));
    Recordset rs = db.OpenRecordset(QStringLiteral("Job"));
    {
        Transaction kept(db);
        daotest::addRow(rs, QStringLiteral("Name"), QStringLiteral("kept"));
        {
            // Ends without Commit, so its row is undone at the closing brace, while the row of the
            // enclosing transaction stays and is committed.
            Transaction inner(db);
            daotest::addRow(rs, QStringLiteral("Name"), QStringLiteral("inner dropped"));
        }
        kept.Commit();
    }
    try {
        Transaction failed(db);
        // This row is valid by itself but must vanish as well: the duplicate after it throws past
        // Commit(), and the destructor undoes both.
        daotest::addRow(rs, QStringLiteral("Name"), QStringLiteral("dropped"));
        daotest::addRow(rs, QStringLiteral("Name"), QStringLiteral("KEPT")); // duplicate: throws
        failed.Commit();
    } catch (const DaoError& error) {
        EXPECT_EQ(error.number(), errDuplicateKey);
    }
    // The throw came out of addRow between AddNew and a finished Update, so the new row is given
    // up before the recordset is walked.
    rs.CancelUpdate();
    EXPECT_EQ(daotest::walk(rs, QStringLiteral("Name")), QStringList{QStringLiteral("kept")});
    // Every Transaction above has ended, so a bare CommitTrans has nothing to commit and raises an
    // error; success would mean that one was left open.
    EXPECT_EQ(errorOf([&] { db.CommitTrans(); }), 3034);
}

TEST(Transactions, AWriterWaitsForAnotherWritersTransaction)
{
    const QString path = examDatabase();
    Database one = OpenDatabase(path), two = OpenDatabase(path);
    std::atomic<bool> committed = false;
    Transaction holding(one, true);
    one.Execute(QStringLiteral("INSERT INTO \"Physical Exam\" (Count, Name) VALUES (1, 'one')"));
    std::thread later([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // Set before Commit, not after: the waiting writer can go on the moment the commit is
        // done, and might otherwise read the flag while it is still false.
        committed = true;
        holding.Commit();
    });
    // The second writer waits (busy timeout) instead of failing, and then sees the first row.
    Recordset rs = two.OpenRecordset(QStringLiteral("Physical Exam"));
    // Gets 2 because the highest number is read after the wait, when row 1 is committed; read
    // before the wait it would have led to 1 again.
    const qint64 number = two.AddNumbered(rs, QStringLiteral("Physical Exam"), QStringLiteral("Count"), {});
    EXPECT_TRUE(committed);
    EXPECT_EQ(number, 2);
    later.join();
}

TEST(Concurrency, ANumberedRowThatIsRefusedLeavesNothingPending)
{
    const QString path = examDatabase();
    Database db = OpenDatabase(path);
    Recordset rs = db.OpenRecordset(QStringLiteral("Physical Exam"));
    // 41 characters for a field of 40, so the error comes from filling in the row, after
    // AddNumbered has begun it.
    const auto tooLongName = [](Recordset& row) { row.SetField(QStringLiteral("Name"), QString(41, u'x')); };
    EXPECT_EQ(errorOf([&] {
                  db.AddNumbered(rs, QStringLiteral("Physical Exam"), QStringLiteral("Count"), tooLongName);
              }),
              errFieldTooSmall);
    // Nothing was written, the refused row is not waiting for an Update, and the number is free.
    EXPECT_EQ(rs.EditMode(), EditMode::None);
    EXPECT_EQ(errorOf([&] { rs.Update(); }), errUpdateWithoutEdit);
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_EQ(db.AddNumbered(rs, QStringLiteral("Physical Exam"), QStringLiteral("Count"), {}), 1);
}
