/*
 * Checks that a damaged or foreign file ends in a DaoError with the right number and the path of
 * the file. For the damage cases, damagedFile() writes a sound database through the layer and
 * overwrites pages in its middle with plain file access; the parameterized test then opens it and
 * puts it to one use. errorFrom() turns the exception into a value that can be checked. In the
 * last two tests OpenDatabase itself has to refuse the file.
 */
#include "DaoTestSupport.h"
#include "platform/dao/Transaction.h"

#include <QFile>
#include <QFileInfo>
#include <optional>
#include <sqlite3.h>

using namespace dao;
using daotest::databasePath;

namespace {

// Each text has 190 to 220 characters, so the rows fill about a hundred pages of 4096 bytes, and
// the eight overwritten ones are a small part of the file.
constexpr int damagedFileRows = 2000;

// The error an action raised, or none.
std::optional<DaoError> errorFrom(const std::function<void()>& action)
{
    // An exception of another type than DaoError passes through and fails the test.
    try {
        action();
    } catch (const DaoError& error) {
        return error;
    }
    return std::nullopt;
}

// A file of many pages with a stretch of its middle pages overwritten.
QString damagedFile()
{
    const QString path = databasePath(QStringLiteral("Damaged.mdb"));
    {
        // The block ends the recordset and the database handle before the file is written to
        // directly.
        Database db = CreateDatabase(path, CollatingOrder::General);
        TableDef def(QStringLiteral("Exam"));
        def.CreateField(QStringLiteral("Count"), DataType::Long);
        def.CreateField(QStringLiteral("Findings"), DataType::Memo);
        def.CreateIndex(QStringLiteral("PrimaryKey"), {QStringLiteral("Count")}, true, true);
        db.AppendTableDef(def);
        Recordset rs = db.OpenRecordset(QStringLiteral("Exam"));
        Transaction transaction(db);
        for (int i = 1; i <= damagedFileRows; ++i) {
            rs.AddNew();
            rs.SetField(QStringLiteral("Count"), i);
            rs.SetField(QStringLiteral("Findings"),
                        QStringLiteral("findings of exam %1 ").arg(i).repeated(10));
            rs.Update();
        }
        transaction.Commit();
    }
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 page = 4096;
    // Rounds the middle down to a page boundary: a file of 111 pages has its middle at 227328, and
    // 227328 / 4096 * 4096 gives 225280. The first page, with SQLite's header and the root of its
    // schema, stays whole, so the file can still be opened.
    file.seek(file.size() / 2 / page * page);
    QByteArray garbage(int(8 * page), '\0');
    // A fixed pattern, so each run writes the same bytes: 13, 252, 235 and so on.
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919 + 13) & 0xFF);
    file.write(garbage);
    return path;
}

} // namespace

struct DamageCase {
    const char* name;
    std::function<void(Database&)> use;
};

class DamagedFile : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFile, IsReportedWithItsPath)
{
    const QString path = damagedFile();
    Database db = OpenDatabase(path);
    // The open above stands outside errorFrom(), so an exception there fails the test: the damage
    // has to be met by the use.
    const auto error = errorFrom([&] { GetParam().use(db); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number(), errCannotOpen) << error->what();
    EXPECT_EQ(error->filePath(), path);
    EXPECT_TRUE(error->message().contains(path)) << error->what();
}

INSTANTIATE_TEST_SUITE_P(
    Uses, DamagedFile,
    testing::Values(DamageCase{"WalkingATable",
                               [](Database& db) {
                                   Recordset rs = db.OpenRecordset(QStringLiteral("Exam"));
                                   for (; !rs.AtEOF(); rs.MoveNext())
                                       rs.Fields(QStringLiteral("Findings"));
                               }},
                    DamageCase{"SeekingEveryRow",
                               [](Database& db) {
                                   Recordset rs = db.OpenRecordset(QStringLiteral("Exam"));
                                   rs.setIndex(QStringLiteral("PrimaryKey"));
                                   // Seek results are not looked at, since damage must raise an
                                   // error and not pass for a missing key.
                                   for (int i = 1; i <= damagedFileRows; ++i)
                                       rs.Seek(QStringLiteral("="), Value(i));
                               }},
                    DamageCase{"ReadingWithSql",
                               [](Database& db) {
                                   // The sum needs the text of each row, and the recordset is
                                   // dropped unread, so the error must come from OpenRecordset.
                                   db.OpenRecordset(QStringLiteral("SELECT sum(length(Findings)) FROM Exam"),
                                                    {});
                               }},
                    DamageCase{
                        "WritingWithSql",
                        [](Database& db) { db.Execute(QStringLiteral("UPDATE Exam SET Findings = 'x'")); }},
                    DamageCase{"EditingEveryRow",
                               [](Database& db) {
                                   Recordset rs = db.OpenRecordset(QStringLiteral("Exam"));
                                   Transaction transaction(db); // one write to disk, not one a row
                                   // No Commit follows the loop, because the error is expected to
                                   // leave it early.
                                   for (; !rs.AtEOF(); rs.MoveNext()) {
                                       rs.Edit();
                                       rs.SetField(QStringLiteral("Findings"), QStringLiteral("x"));
                                       rs.Update();
                                   }
                               }}),
    daotest::caseName<DamageCase>);

TEST(DamagedFiles, AFileThatIsNoDatabaseIsReportedWithItsPath)
{
    const QString path = databasePath(QStringLiteral("Text.mdb"));
    QFile text(path);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(4096, 'x'));
    text.close();
    const auto error = errorFrom([&] { OpenDatabase(path); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number(), errCannotOpen);
    EXPECT_EQ(error->filePath(), path);
}

TEST(DamagedFiles, ASoundDatabaseOfAnotherProgramIsAnUnrecognizedFormat)
{
    const QString path = databasePath(QStringLiteral("Other.db"));
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
    // SQLite writes nothing to a new file until something is stored, so without this table the
    // file would be empty and not a sound database.
    sqlite3_exec(raw, "CREATE TABLE t(x)", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    const auto error = errorFrom([&] { OpenDatabase(path); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number(), errUnrecognizedFormat);
    EXPECT_EQ(error->filePath(), path);
}
