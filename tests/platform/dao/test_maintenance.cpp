#include "DaoTestSupport.h"
#include "platform/dao/Maintenance.h"
#include "platform/dao/Transaction.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dao;
using daotest::databasePath;
using daotest::errorOf;

namespace {

constexpr int maintainedRows = 3000;

QString payloadOf(int key)
{
    return QStringLiteral("row %1 ").arg(key).repeated(8);
}

// A database with enough rows to fill many pages; every row's text follows from its key.
QString filledDatabase(const QString& name)
{
    const QString path = databasePath(name);
    Database db = CreateDatabase(path, CollatingOrder::Turkish);
    TableDef def(QStringLiteral("Smoke"));
    def.CreateField(QStringLiteral("sm_num"), DataType::Long).Attributes = dbAutoIncrField;
    def.CreateField(QStringLiteral("name"), DataType::Text, 40);
    def.CreateField(QStringLiteral("note"), DataType::Memo);
    def.CreateIndex(QStringLiteral("PrimaryKey"), {QStringLiteral("sm_num")});
    def.CreateIndex(QStringLiteral("PrimaryKey1"), {QStringLiteral("name")});
    db.AppendTableDef(def);
    Recordset rs = db.OpenRecordset(QStringLiteral("Smoke"));
    Transaction transaction(db);
    for (int i = 1; i <= maintainedRows; ++i) {
        rs.AddNew();
        rs.SetField(QStringLiteral("name"), QStringLiteral("Şahin %1").arg(i));
        rs.SetField(QStringLiteral("note"), payloadOf(i));
        rs.Update();
    }
    transaction.Commit();
    return path;
}

// Rows whose text still matches their key, and the count of all rows.
std::pair<int, int> soundRows(const QString& path)
{
    Database db = OpenDatabase(path);
    Recordset rs = db.OpenRecordset(QStringLiteral("Smoke"));
    rs.setIndex(QStringLiteral("PrimaryKey"));
    int sound = 0, all = 0;
    for (; !rs.AtEOF(); rs.MoveNext()) {
        ++all;
        const int key = rs.Fields(QStringLiteral("sm_num")).toInt();
        sound += rs.Fields(QStringLiteral("note")).toString() == payloadOf(key) &&
                 rs.Fields(QStringLiteral("name")).toString() == QStringLiteral("Şahin %1").arg(key);
    }
    return {sound, all};
}

void overwrite(const QString& path, qint64 offset, qint64 length)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(offset);
    QByteArray garbage(int(length), '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919 + 13) & 0xFF);
    file.write(garbage);
}

} // namespace

TEST(Maintenance, CompactIntoANewFileAndReplaceTheOriginal)
{
    const QString path = filledDatabase(QStringLiteral("Smoke.mdb"));
    OpenDatabase(path).Execute(QStringLiteral("DELETE FROM Smoke WHERE sm_num > 100"));
    const qint64 before = QFileInfo(path).size();
    const QString newFile = databasePath(QStringLiteral("NewFile.mdb"));

    EXPECT_EQ(errorOf([&] { CompactDatabase(databasePath(QStringLiteral("None.mdb")), newFile); }),
              errFileNotFound);
    EXPECT_FALSE(QFileInfo::exists(newFile));
    CompactDatabase(path, newFile);
    EXPECT_LT(QFileInfo(newFile).size(), before / 4);
    EXPECT_EQ(QFileInfo(path).size(), before); // the source is untouched
    EXPECT_EQ(errorOf([&] { CompactDatabase(path, newFile); }), errDatabaseExists);

    // A transaction journal beside the original blocks the replacement.
    QFile journal(path + QStringLiteral("-journal"));
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.close();
    EXPECT_EQ(errorOf([&] { ReplaceDatabaseFile(newFile, path); }), errFileInUse);
    EXPECT_EQ(QFileInfo(path).size(), before);
    journal.remove();

    ReplaceDatabaseFile(newFile, path);
    EXPECT_FALSE(QFileInfo::exists(newFile));
    EXPECT_EQ(soundRows(path), std::make_pair(100, 100));
    Database db = OpenDatabase(path);
    EXPECT_EQ(db.collatingOrder(), CollatingOrder::Turkish);
    // Indexes and counters came along.
    Recordset rs = db.OpenRecordset(QStringLiteral("Smoke"));
    rs.setIndex(QStringLiteral("PrimaryKey1"));
    rs.Seek(QStringLiteral("="), Value(QStringLiteral("ŞAHİN 42")));
    EXPECT_FALSE(rs.NoMatch());
    rs.AddNew();
    rs.SetField(QStringLiteral("name"), QStringLiteral("new"));
    rs.Update();
    rs.setBookmark(rs.LastModified());
    EXPECT_GT(rs.Fields(QStringLiteral("sm_num")).toInt(), 100);
}

TEST(Maintenance, RepairLeavesAHealthyFileAsItIs)
{
    const QString path = filledDatabase(QStringLiteral("Personal.mdb"));
    EXPECT_EQ(RepairDatabase(path), RepairOutcome::Healthy);
    EXPECT_EQ(soundRows(path), std::make_pair(maintainedRows, maintainedRows));
    EXPECT_EQ(errorOf([&] { RepairDatabase(databasePath(QStringLiteral("None.mdb"))); }), errFileNotFound);
}

TEST(Maintenance, RepairSavesTheReadableRowsOfADamagedFile)
{
    const QString path = filledDatabase(QStringLiteral("Corvane.mdb"));
    const qint64 size = QFileInfo(path).size();
    const qint64 page = 4096;
    // Damage a stretch of pages in the middle of the file.
    overwrite(path, (size / 2 / page) * page, 6 * page);

    EXPECT_EQ(RepairDatabase(path), RepairOutcome::Repaired);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".repair")));
    EXPECT_EQ(RepairDatabase(path), RepairOutcome::Healthy);
    const auto [sound, all] = soundRows(path);
    EXPECT_EQ(sound, all); // every row saved is whole
    EXPECT_GT(all, maintainedRows / 2);
    EXPECT_LE(all, maintainedRows);
    Database db = OpenDatabase(path);
    EXPECT_EQ(db.GetTableDef(QStringLiteral("Smoke")).Indexes.size(), 2u);
}

TEST(Maintenance, AFileWhoseHeaderIsDestroyedIsRefusedAndLeftAlone)
{
    const QString path = filledDatabase(QStringLiteral("Smoke.mdb"));
    overwrite(path, 0, 100);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray damaged = file.readAll();
    file.close();
    const int number = errorOf([&] { RepairDatabase(path); });
    EXPECT_TRUE(number == errUnrecognizedFormat || number == errCannotOpen) << number;
    EXPECT_EQ(errorOf([&] { OpenDatabase(path); }), number);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
}

TEST(Maintenance, RepairEndsWhenATableCannotBeReadFromItsFirstRow)
{
    const QString path = filledDatabase(QStringLiteral("Corvane.mdb"));
    {
        Database db = OpenDatabase(path);
        TableDef def(QStringLiteral("Other"));
        def.CreateField(QStringLiteral("Name"), DataType::Text, 20);
        db.AppendTableDef(def);
        Recordset rs = db.OpenRecordset(QStringLiteral("Other"));
        daotest::addRow(rs, QStringLiteral("Name"), QStringLiteral("kept"));
    }
    qint64 rootPage = 0;
    {
        Database db = OpenDatabase(path);
        Recordset root = db.OpenRecordset(
            QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = 'Smoke'"), {});
        rootPage = root.Fields(0).toLongLong();
    }
    ASSERT_GT(rootPage, 1);
    // The page where every walk through the table starts.
    overwrite(path, (rootPage - 1) * 4096, 4096);

    EXPECT_EQ(RepairDatabase(path), RepairOutcome::Repaired);
    const auto [sound, all] = soundRows(path);
    EXPECT_EQ(sound, all);
    Database db = OpenDatabase(path);
    Recordset other = db.OpenRecordset(QStringLiteral("Other"));
    EXPECT_EQ(other.Fields(QStringLiteral("Name")).toString(), QStringLiteral("kept"));
}

// The fresh file cannot grow (the disk is full): the repair fails and the damaged original,
// whose readable rows are all still there, is left in its place.
TEST(Maintenance, ARepairThatCannotWriteItsRowsFailsAndKeepsTheOriginal)
{
    const QString path = filledDatabase(QStringLiteral("Corvane.mdb"));
    const qint64 size = QFileInfo(path).size();
    overwrite(path, (size / 2 / 4096) * 4096, 4096);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray damaged = file.readAll();
    file.close();

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Files of this process cannot grow past a quarter of the original.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(size / 4), rlim_t(size / 4)};
        setrlimit(RLIMIT_FSIZE, &limit);
        int status = 0;
        try {
            RepairDatabase(path);
        } catch (const DaoError&) {
            status = 1;
        } catch (...) {
            status = 2;
        }
        _exit(status);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1); // refused with the engine's error, not reported as done
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".repair")));
}

// Copies of two files taken together hold every row as committed, and the sources stay as
// they were and can still be written once the copying is done (the locks it held are gone,
// and none of another connection's is lost).
TEST(Maintenance, CopiesTakenTogetherHoldEveryCommittedRow)
{
    const QString first = filledDatabase(QStringLiteral("First.mdb"));
    const QString second = filledDatabase(QStringLiteral("Second.mdb"));
    QFile original(second);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();
    // A connection of the program's own stays open on the first file meanwhile.
    Database open = OpenDatabase(first);

    const QString firstCopy = databasePath(QStringLiteral("First copy.mdb"));
    const QString secondCopy = databasePath(QStringLiteral("Second copy.mdb"));
    CopyDatabasesTogether({{first, firstCopy}, {second, secondCopy}});

    EXPECT_EQ(soundRows(firstCopy), std::make_pair(maintainedRows, maintainedRows));
    EXPECT_EQ(soundRows(secondCopy), std::make_pair(maintainedRows, maintainedRows));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), before);
    original.close();
    // A copy that exists is never written over.
    EXPECT_EQ(errorOf([&] { CopyDatabasesTogether({{first, firstCopy}}); }), int(errDatabaseExists));
    Transaction change(open);
    open.Execute(QStringLiteral("DELETE FROM Smoke WHERE sm_num = ?"), {Value(1)});
    change.Commit();
    EXPECT_EQ(soundRows(first), std::make_pair(maintainedRows - 1, maintainedRows - 1));
    EXPECT_EQ(soundRows(firstCopy), std::make_pair(maintainedRows, maintainedRows));
}

// A file that keeps its committed changes in a write-ahead log beside it is copied with them.
TEST(Maintenance, ACopyOfAFileWithAWriteAheadLogHoldsWhatTheLogHolds)
{
    const QString first = filledDatabase(QStringLiteral("First.mdb"));
    const QString logged = databasePath(QStringLiteral("Logged.mdb"));
    // Another program holds the file open in write-ahead mode, its last change still in the
    // log: the log is folded into the file only when the last connection closes.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(logged).constData(), &other,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    auto closeOther = qScopeGuard([other] { sqlite3_close_v2(other); });
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TABLE Numbers (n INTEGER); WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL "
                           "SELECT n + 1 FROM k WHERE n < 100) INSERT INTO Numbers SELECT n FROM k; "
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; DELETE FROM Numbers WHERE n <= 10",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(other);
    ASSERT_GT(QFileInfo(logged + QStringLiteral("-wal")).size(), 0);

    const QString firstCopy = databasePath(QStringLiteral("First copy.mdb"));
    const QString loggedCopy = databasePath(QStringLiteral("Logged copy.mdb"));
    CopyDatabasesTogether({{first, firstCopy}, {logged, loggedCopy}});

    EXPECT_EQ(soundRows(firstCopy), std::make_pair(maintainedRows, maintainedRows));
    sqlite3* copy = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(loggedCopy).constData(), &copy, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    auto closeCopy = qScopeGuard([copy] { sqlite3_close_v2(copy); });
    sqlite3_stmt* numbers = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(copy, "SELECT count(*), min(n) FROM Numbers", -1, &numbers, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(numbers), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(numbers, 0), 90);
    EXPECT_EQ(sqlite3_column_int(numbers, 1), 11);
    sqlite3_finalize(numbers);
}
