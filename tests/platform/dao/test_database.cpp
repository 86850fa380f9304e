/*
 * Exercises the Database object against real files: creating, opening and refusing them, storing
 * table definitions, appending tables and fields, closing, the journal mode and the cost of small
 * queries. Most tests write through one handle and then look through another, often after a block
 * has ended the first, so that what is checked comes from the file and not from memory. Refusals
 * are compared by error number through errorOf(). The two helpers near the end build files of a
 * chosen number of tables and time queries on them for the last test.
 */
#include "DaoTestSupport.h"
#include "platform/dao/Transaction.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <limits>

using namespace dao;
using daotest::databasePath;
using daotest::errorOf;

TEST(Database, CreateOpenAndTheRefusalsOfFiles)
{
    const QString path = databasePath();
    // Opening must not create the file: the path is still free for the CreateDatabase that
    // follows.
    EXPECT_EQ(errorOf([&] { OpenDatabase(path); }), errFileNotFound);
    Database db = CreateDatabase(path, QStringLiteral(";LANGID=0x0409;CP=1252;COUNTRY=0"));
    EXPECT_EQ(errorOf([&] { CreateDatabase(path, CollatingOrder::General); }), errDatabaseExists);
    db.Close();

    QFile text(databasePath(QStringLiteral("Text.mdb")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(4096, 'x'));
    text.close();
    // A file that is no database at all reads as a damaged one.
    EXPECT_EQ(errorOf([&] { OpenDatabase(text.fileName()); }), errCannotOpen);
    // A locale string the layer does not take is refused as an argument, and not replaced by a
    // default order.
    EXPECT_EQ(errorOf([&] {
                  CreateDatabase(databasePath(QStringLiteral("x.mdb")), QStringLiteral(";LANGID=0x0407"));
              }),
              errInvalidArgument);
}

TEST(Database, CollatingOrderIsStoredInTheFile)
{
    for (const auto& [locale, order] :
         {std::pair{";LANGID=0x041F;CP=1254;COUNTRY=0", CollatingOrder::Turkish},
          std::pair{";LANGID=0x0409;CP=1252;COUNTRY=0", CollatingOrder::General}}) {
        // The number of the order names the file, so the two rounds do not meet in one path, where
        // the second creation would be refused.
        const QString path = databasePath(QString::number(int(order)) + QStringLiteral(".mdb"));
        CreateDatabase(path, QString::fromLatin1(locale)).Close();
        // The handle that created the file is closed by now, so the order can only come from the
        // file.
        EXPECT_EQ(OpenDatabase(path).collatingOrder(), order);
    }
}

TEST(Database, TableDefinitionsSurviveReopeningWithAwkwardNames)
{
    const QString path = databasePath();
    {
        Database db = CreateDatabase(path, CollatingOrder::General);
        // The name holds spaces, parentheses, a slash, an apostrophe and a letter outside ASCII,
        // so it works only if the layer quotes it wherever it builds SQL.
        TableDef def(QStringLiteral("Physical Exam (old) / O'Neil Kayıt"));
        def.CreateField(QStringLiteral("Count"), DataType::Long);
        def.CreateField(QStringLiteral("Kayıt no"), DataType::Text, 12).AllowZeroLength = true;
        def.CreateField(QStringLiteral("Doctor's \"name\""), DataType::Text, 40);
        def.CreateField(QStringLiteral("History"), DataType::LongBinary);
        def.CreateField(QStringLiteral("Notes"), DataType::Memo);
        // The returned reference leads into def, so attributes set through it are part of what
        // AppendTableDef stores. It is used before the next CreateField adds to the same list.
        Field& counter = def.CreateField(QStringLiteral("id"), DataType::Long);
        counter.Attributes = dbAutoIncrField;
        Field& required = def.CreateField(QStringLiteral("Fee"), DataType::Currency);
        required.Required = true;
        required.DefaultValue = QStringLiteral("0");
        def.CreateIndex(QStringLiteral("PrimaryKey"), {QStringLiteral("Count")}, true, true);
        // The index names its second field as "KAYIT NO" although it was created as "Kayıt no".
        // The definition read back must give the field's own spelling.
        Index& pair = def.CreateIndex(QStringLiteral("By name (and no)"),
                                      {QStringLiteral("Doctor's \"name\""), QStringLiteral("KAYIT NO")});
        pair.IgnoreNulls = true;
        db.AppendTableDef(def);
        db.AppendTableDef(daotest::keyedTextTable(QStringLiteral("Place Of Birth")));
    }
    Database db = OpenDatabase(path);
    // The names come back as they were written and in the order in which the tables were appended.
    EXPECT_EQ(db.TableNames(), (QStringList{QStringLiteral("Physical Exam (old) / O'Neil Kayıt"),
                                            QStringLiteral("Place Of Birth")}));
    const TableDef def = db.GetTableDef(QStringLiteral("physical exam (OLD) / o'neil KAYIT"));
    // An assertion that stops the test, because the lines below index into Fields up to 6.
    ASSERT_EQ(def.Fields.size(), 7u);
    EXPECT_EQ(def.Fields[1].Name, QStringLiteral("Kayıt no"));
    EXPECT_EQ(def.Fields[1].Type, DataType::Text);
    EXPECT_EQ(def.Fields[1].Size, 12);
    EXPECT_TRUE(def.Fields[1].AllowZeroLength);
    EXPECT_FALSE(def.Fields[2].AllowZeroLength);
    EXPECT_EQ(def.Fields[3].Type, DataType::LongBinary);
    EXPECT_EQ(def.Fields[4].Type, DataType::Memo);
    EXPECT_TRUE(def.Fields[5].isCounter());
    EXPECT_TRUE(def.Fields[6].Required);
    EXPECT_EQ(def.Fields[6].DefaultValue, QStringLiteral("0"));
    ASSERT_EQ(def.Indexes.size(), 2u);
    EXPECT_TRUE(def.Indexes[0].Primary);
    EXPECT_EQ(def.Indexes[1].Fields,
              (QStringList{QStringLiteral("Doctor's \"name\""), QStringLiteral("Kayıt no")}));
    EXPECT_TRUE(def.Indexes[1].IgnoreNulls);
    EXPECT_FALSE(def.Indexes[1].Unique);

    // The awkward names work in a recordset and, quoted, in SQL.
    Recordset rs = db.OpenRecordset(def.Name);
    rs.setIndex(QStringLiteral("by NAME (and no)"));
    // Only three of the seven fields are set. The required Fee is accepted because its default "0"
    // fills it, the counter id gives itself 1, and the other two may stay empty.
    rs.AddNew();
    rs.SetField(QStringLiteral("count"), 7);
    rs.SetField(QStringLiteral("DOCTOR'S \"NAME\""), QStringLiteral("Dr. Öz"));
    // Written with a dotted i, this still finds the field "Kayıt no" with its dotless one: field
    // names match across both letters as well as across case.
    rs.SetField(QStringLiteral("kayit no"), QStringLiteral("A-1"));
    rs.Update();
    // Takes one value for each field of the index, in index order, and finds the row although both
    // values differ in case from what was stored.
    rs.Seek(QStringLiteral("="), {Value(QStringLiteral("dr. ÖZ")), Value(QStringLiteral("a-1"))});
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Fields(QStringLiteral("Fee")), Value::currency(0)); // the default value
    EXPECT_EQ(rs.Fields(QStringLiteral("id")), Value(qint64(1)));
    // Inside a quoted SQL name a double quote is written twice, so "Doctor's ""name""" stands for
    // Doctor's "name". The apostrophe needs nothing there. The parameter matches without regard to
    // case, since the comparison belongs to the column.
    Recordset query =
        db.OpenRecordset(QStringLiteral("SELECT \"Kayıt no\" FROM \"Physical Exam (old) / O'Neil Kayıt\" "
                                        "WHERE \"Doctor's \"\"name\"\"\" = ?"),
                         {Value(QStringLiteral("DR. öz"))});
    EXPECT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.Fields(QStringLiteral("KAYIT NO")).toString(), QStringLiteral("A-1"));
}

TEST(Database, AppendingAnExistingTableFailsAndChangesNothing)
{
    Database db = CreateDatabase(databasePath(), CollatingOrder::General);
    db.AppendTableDef(daotest::keyedTextTable(QStringLiteral("Job")));
    Recordset rs = db.OpenRecordset(QStringLiteral("Job"));
    daotest::addRow(rs, QStringLiteral("Name"), QStringLiteral("Nurse"));
    // Differs from the stored table in the case of its name and in having one field instead of
    // two, so both a second table and a replaced definition would show in the checks below.
    TableDef other(QStringLiteral("JOB"));
    other.CreateField(QStringLiteral("Other"), DataType::Long);
    EXPECT_EQ(errorOf([&] { db.AppendTableDef(other); }), errTableExists);
    EXPECT_EQ(db.TableNames(), QStringList{QStringLiteral("Job")});
    EXPECT_EQ(db.GetTableDef(QStringLiteral("Job")).Fields.size(), 2u);
    // The recordset opened before the refused append still works and still counts its row.
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(errorOf([&] { db.GetTableDef(QStringLiteral("Jobs")); }), errTableNotFound);
    EXPECT_EQ(errorOf([&] { db.OpenRecordset(QStringLiteral("Jobs")); }), errTableNotFound);
    // A name with spaces is looked up as a table and not taken for SQL, while "SELECT*FROM Job"
    // below is taken for SQL without a space after its first word.
    EXPECT_EQ(errorOf([&] { db.OpenRecordset(QStringLiteral("Place Of Birth")); }), errTableNotFound);
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT*FROM Job")).RecordCount(), 1);
}

// A table appended on a connection that has read the tables already is listed by it at once,
// after the others, as the file check, the damage check and maintenance read the list.
TEST(Database, ATableAppendedIsListedAtOnceOnItsOwnConnection)
{
    const QString path = databasePath();
    {
        Database made = CreateDatabase(path, CollatingOrder::General);
        made.AppendTableDef(daotest::keyedTextTable(QStringLiteral("Job")));
    }
    Database db = OpenDatabase(path);
    // This first call makes the connection read the list before anything is appended. Without it
    // the later calls could pass by reading the list for the first time.
    ASSERT_EQ(db.TableNames(), QStringList{QStringLiteral("Job")});
    db.AppendTableDef(daotest::keyedTextTable(QStringLiteral("Place Of Birth")));
    EXPECT_EQ(db.TableNames(), (QStringList{QStringLiteral("Job"), QStringLiteral("Place Of Birth")}));
    db.AppendTableDef(daotest::keyedTextTable(QStringLiteral("Title")));
    EXPECT_EQ(db.TableNames(),
              (QStringList{QStringLiteral("Job"), QStringLiteral("Place Of Birth"), QStringLiteral("Title")}));
    // A listed table must also open by name on the same connection, here as an empty one.
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("Title")).RecordCount(), 0);
}

// A field appended to a stored table: Null in the rows it holds, its type rules held for every
// row written after, kept through a reopening; appended twice or to a missing table, refused.
TEST(Database, AFieldAppendedToAStoredTableKeepsItsRowsAndItsRules)
{
    {
        Database db = CreateDatabase(databasePath(), CollatingOrder::General);
        db.AppendTableDef(daotest::keyedTextTable(QStringLiteral("Job")));
        Recordset rs = db.OpenRecordset(QStringLiteral("Job"));
        daotest::addRow(rs, QStringLiteral("Name"), QStringLiteral("Nurse"));
        // This definition is never appended; it only serves to make the Field that AppendField
        // takes.
        TableDef added(QStringLiteral("Job"));
        Field& item = added.CreateField(QStringLiteral("Item Number"), DataType::Long);
        db.AppendField(QStringLiteral("Job"), item);
        // The table is found under another case of its name, so the refusal is about the field and
        // not the table.
        EXPECT_EQ(errorOf([&] { db.AppendField(QStringLiteral("JOB"), item); }), errFieldDefinedTwice);
        EXPECT_EQ(errorOf([&] { db.AppendField(QStringLiteral("Jobs"), item); }), errTableNotFound);
        Recordset rows = db.OpenRecordset(QStringLiteral("SELECT \"Item Number\" FROM Job WHERE Name = ?"),
                                          {Value(QStringLiteral("Nurse"))});
        ASSERT_FALSE(rows.AtEOF());
        EXPECT_TRUE(rows.Fields(0).isNull());
        db.Execute(QStringLiteral("UPDATE Job SET \"Item Number\" = ? WHERE Name = ?"),
                   {Value(qint64(7)), Value(QStringLiteral("Nurse"))});
        // Any error will do here: the test asks only that a text is refused in a Long field. The 7
        // read after the reopening shows that the stored value was left alone.
        EXPECT_NE(errorOf([&] {
                      db.Execute(QStringLiteral("UPDATE Job SET \"Item Number\" = ? WHERE Name = ?"),
                                 {Value(QStringLiteral("seven")), Value(QStringLiteral("Nurse"))});
                  }),
                  0);
    }
    Database db = OpenDatabase(databasePath());
    const TableDef def = db.GetTableDef(QStringLiteral("Job"));
    ASSERT_EQ(def.Fields.size(), 3u);
    EXPECT_EQ(def.Fields[2].Name, QStringLiteral("Item Number"));
    EXPECT_EQ(def.Fields[2].Type, DataType::Long);
    Recordset rs = db.OpenRecordset(QStringLiteral("Job"));
    // The first row is current as soon as the recordset is opened, so it can be read without a
    // move.
    EXPECT_EQ(rs.Fields(QStringLiteral("Item Number")), Value(qint64(7)));
    EXPECT_EQ(rs.Fields(QStringLiteral("Name")).toString(), QStringLiteral("Nurse"));
}

TEST(Database, ClosingMakesItsRecordsetsUnusable)
{
    Database db = CreateDatabase(databasePath(), CollatingOrder::General);
    db.AppendTableDef(daotest::keyedTextTable(QStringLiteral("Job")));
    Recordset table = db.OpenRecordset(QStringLiteral("Job"));
    // Set while the database is open, so that the Seek below can fail only because of the closing.
    table.setIndex(QStringLiteral("PrimaryKey"));
    Recordset query = db.OpenRecordset(QStringLiteral("SELECT * FROM Job"), {});
    // A copy shares the state of the original: closing db closes copy too, which the checks on
    // copy rely on.
    Database copy = db;
    db.Close();
    EXPECT_FALSE(copy.isOpen());
    // Covers both kinds of recordset, table and query, and the database itself. Each use must
    // raise errObjectClosed instead of reaching a connection that has gone.
    const std::function<void()> uses[] = {
        [&] { table.Seek(QStringLiteral("="), Value(QStringLiteral("x"))); },
        [&] { table.MoveFirst(); },
        [&] { table.AddNew(); },
        [&] { table.RecordCount(); },
        [&] { query.MoveNext(); },
        [&] { copy.Execute(QStringLiteral("DELETE FROM Job")); },
        [&] { copy.OpenRecordset(QStringLiteral("Job")); },
    };
    for (const auto& use : uses)
        EXPECT_EQ(errorOf(use), errObjectClosed);
}

TEST(Database, FilesKeepTheRollbackJournal)
{
    const QString path = databasePath();
    CreateDatabase(path, CollatingOrder::General).Close();
    const auto journalMode = [](Database& db) {
        return db.OpenRecordset(QStringLiteral("PRAGMA journal_mode"), {}).Fields(0).toString();
    };
    {
        Database db = OpenDatabase(path);
        EXPECT_EQ(journalMode(db), QStringLiteral("delete"));
        // Something else switches the file to write-ahead logging, which network shares cannot carry.
        db.OpenRecordset(QStringLiteral("PRAGMA journal_mode=WAL"), {});
        // Makes sure the switch took hold, as otherwise the last check would pass without proving
        // anything.
        EXPECT_EQ(journalMode(db), QStringLiteral("wal"));
    }
    // Write-ahead logging is recorded in the file and outlasts the connection, so opening has to
    // set the mode back. The block above ends its handle first, because SQLite leaves that mode
    // only when no other connection has the file open.
    Database db = OpenDatabase(path);
    EXPECT_EQ(journalMode(db), QStringLiteral("delete"));
}

namespace {

// A database of `tables` tables of 20 text fields each.
Database databaseOfTables(const QString& name, int tables)
{
    Database db = CreateDatabase(databasePath(name), CollatingOrder::General);
    // One transaction around the loop makes a single commit of all the tables instead of one or
    // more for each.
    Transaction transaction(db);
    for (int t = 0; t < tables; ++t) {
        TableDef def(QStringLiteral("Table %1").arg(t));
        for (int f = 0; f < 20; ++f)
            def.CreateField(QStringLiteral("Field %1").arg(f), DataType::Text, 50);
        def.CreateIndex(QStringLiteral("PrimaryKey"), {QStringLiteral("Field 0")}, true, true);
        db.AppendTableDef(def);
    }
    transaction.Commit();
    return db;
}

// The fastest of three runs of 200 small queries, in milliseconds.
qint64 queryTime(Database& db)
{
    // Starts at the largest value so that the first run replaces it. The fastest run counts
    // because a disturbance from outside can only make a run slower.
    qint64 fastest = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        // The table is empty, so counting it costs next to nothing and the time measured is mostly
        // that of opening a query.
        for (int i = 0; i < 200; ++i)
            EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT count(*) FROM \"Table 0\"")).Fields(0).toInt(), 0);
        fastest = std::min(fastest, timer.elapsed());
    }
    return fastest;
}

} // namespace

TEST(Database, QueriesDoNotReadTheTableDefinitionsAgainAndNewTablesAreFound)
{
    // A window looking something up for each of many rows opens many small queries: their cost
    // does not grow with the tables of the file, as it would if each query read every table's
    // definition again. Measured against a file of one table, so the machine's speed and load
    // (a sanitizer build, a busy CI) count on both sides.
    Database one = databaseOfTables(QStringLiteral("One.mdb"), 1);
    Database db = databaseOfTables(QStringLiteral("Many.mdb"), 40);
    const QString path = databasePath(QStringLiteral("Many.mdb"));
    const qint64 oneTable = queryTime(one);
    const qint64 manyTables = queryTime(db);
    // With 10 ms for one table the limit is 50 ms. The 20 ms on top matter when the times are
    // tiny: elapsed() gives whole milliseconds, so oneTable can be 0, and a bare multiple would
    // then allow nothing.
    EXPECT_LT(manyTables, 3 * oneTable + 20) << manyTables << " ms against " << oneTable << " ms";

    // A table that another workstation adds is found by its name.
    Database other = OpenDatabase(path);
    // Added through a second connection after db has run its queries, so whatever db remembers of
    // the tables is out of date when it looks for the name.
    other.AppendTableDef(daotest::keyedTextTable(QStringLiteral("Added Later")));
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("added later")).RecordCount(), 0);
    // Looking again for an unknown name must still end in an error when the file does not have it
    // either.
    EXPECT_EQ(errorOf([&] { db.OpenRecordset(QStringLiteral("Never Added")); }), errTableNotFound);
}
