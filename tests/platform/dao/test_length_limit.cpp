/*
 * Checks what happens when a text is longer than SQLite accepts. The fixture creates a table,
 * opens its file again on a connection with a lowered limit and stores one row. The test then
 * sends an overlong text through recordset edits, SQL statements and a query parameter, and after
 * each refusal compares the stored rows with that one.
 */
#include "DaoTestSupport.h"
#include "platform/dao/Connection.h"

#include <sqlite3.h>

using namespace dao;
using daotest::databasePath;
using daotest::errorOf;

namespace {

// A database whose connection takes texts of at most 1000 bytes: SQLite's length limit made
// small enough to reach in a test.
class LengthLimit : public testing::Test {
protected:
    void SetUp() override
    {
        const QString path = databasePath();
        {
            // Created on a connection of its own, which is gone before the limit is set, so making
            // the table is not subject to it.
            Database created = CreateDatabase(path, CollatingOrder::General);
            TableDef def(QStringLiteral("Exam"));
            def.CreateField(QStringLiteral("Row"), DataType::Long);
            def.CreateField(QStringLiteral("Findings"), DataType::LongBinary);
            def.CreateIndex(QStringLiteral("PrimaryKey"), {QStringLiteral("Row")}, true, true);
            created.AppendTableDef(def);
        }
        auto connection = detail::Connection::open(path);
        // The limit holds for this one connection only, so the Database must be built on the same
        // connection object and not opened by path.
        sqlite3_limit(connection->handle(), SQLITE_LIMIT_LENGTH, 1000);
        db = Database(connection);
        rs = db.OpenRecordset(QStringLiteral("Exam"));
        rs.setIndex(QStringLiteral("PrimaryKey"));
        rs.AddNew();
        rs.SetField(QStringLiteral("Row"), 1);
        rs.SetField(QStringLiteral("Findings"), QStringLiteral("kept"));
        rs.Update();
    }

    // The rows as they are now: row number and findings, Null read as "(null)".
    QStringList rows()
    {
        QStringList found;
        // A new query on each call, so the result shows what is stored and not what rs holds in an
        // unfinished edit.
        Recordset all = db.OpenRecordset(QStringLiteral("SELECT Row, Findings FROM Exam ORDER BY Row"), {});
        for (; !all.AtEOF(); all.MoveNext()) {
            const Value findings = all.Fields(1);
            found += all.Fields(0).toString() + QLatin1Char('=') +
                     (findings.isNull() ? QStringLiteral("(null)") : findings.toString());
        }
        return found;
    }

    Database db;
    Recordset rs;
    // One byte for each letter in UTF-8, so 1500 bytes against the limit of 1000.
    const QString tooLong = QString(1500, QLatin1Char('x'));
};

} // namespace

TEST_F(LengthLimit, ATextBeyondItIsRefusedAndNothingIsWritten)
{
    const struct {
        const char* what;
        std::function<void()> action;
    } cases[] = {
        {"new row",
         [&] {
             rs.AddNew();
             rs.SetField(QStringLiteral("Row"), 2);
             rs.SetField(QStringLiteral("Findings"), tooLong);
             rs.Update();
         }},
        {"changed row",
         [&] {
             // Seeks its row first, because the case before it ended in a cancelled new row.
             rs.Seek(QStringLiteral("="), Value(1));
             rs.Edit();
             rs.SetField(QStringLiteral("Findings"), tooLong);
             rs.Update();
         }},
        {"SQL insert",
         [&] {
             db.Execute(QStringLiteral("INSERT INTO Exam (Row, Findings) VALUES (?, ?)"),
                        {Value(3), Value(tooLong)});
         }},
        {"SQL update",
         [&] { db.Execute(QStringLiteral("UPDATE Exam SET Findings = ? WHERE Row = 1"), {Value(tooLong)}); }},
        {"SQL query parameter",
         [&] {
             // Nothing would be written here, yet the value is refused as soon as it is bound to
             // the statement.
             db.OpenRecordset(QStringLiteral("SELECT Row FROM Exam WHERE Findings = ?"), {Value(tooLong)});
         }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(errorOf(c.action), errFieldTooSmall) << c.what;
        // A refused Update leaves the edit open, which would get in the way of the next case. The
        // SQL cases open none, so there is nothing to cancel.
        if (rs.EditMode() != EditMode::None)
            rs.CancelUpdate();
        EXPECT_EQ(rows(), QStringList{QStringLiteral("1=kept")}) << c.what;
    }
    // A text within the limit is written as ever.
    db.Execute(QStringLiteral("UPDATE Exam SET Findings = ? WHERE Row = 1"),
               {Value(QString(900, QLatin1Char('y')))});
    EXPECT_EQ(rows(), QStringList{QStringLiteral("1=") + QString(900, QLatin1Char('y'))});
}
