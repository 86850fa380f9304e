/*
 * Checks that opening a file in an older layout rewrites it to the current one without losing
 * anything. earlierFile() first lets the layer create a database, then replaces its tables through
 * plain SQLite with the older definitions, indexes built in byte order and a few rows. The test
 * opens the result and checks field rules, rows, bookmarks, uniqueness, the counter and the index
 * order, and then opens it a second time.
 */
#include "DaoTestSupport.h"

#include <sqlite3.h>

using namespace Qt::StringLiterals;

using namespace dao;
using daotest::databasePath;
using daotest::errorOf;

namespace {

// SQLite index names are shared by the whole file, so the table name goes in front, parted by the
// byte 0x1F. This lets several tables have an index called PrimaryKey.
QByteArray indexName(const char* table, const char* index)
{
    return QByteArray(table) + '\x1F' + index;
}

// A file as the earlier version of the layer left it: its Long binary fields refuse the empty
// text, no format is recorded, and its text indexes are in another order than the current
// comparison's (here byte order, where "Bora" comes before "ali").
QString earlierFile()
{
    const QString path = databasePath(QStringLiteral("Earlier.mdb"));
    {
        Database db = CreateDatabase(path, CollatingOrder::Turkish);
        TableDef exam(QStringLiteral("Exam"));
        exam.CreateField(QStringLiteral("Count"), DataType::Long).Attributes = dbAutoIncrField;
        exam.CreateField(QStringLiteral("Name"), DataType::Text, 40);
        exam.CreateField(QStringLiteral("Findings"), DataType::LongBinary);
        exam.CreateIndex(QStringLiteral("ByName"), {QStringLiteral("Name")}, false, true);
        db.AppendTableDef(exam);
        TableDef places(QStringLiteral("Place Of Birth"));
        places.CreateField(QStringLiteral("Name"), DataType::Text, 40);
        places.CreateIndex(QStringLiteral("PrimaryKey"), {QStringLiteral("Name")}, true, true);
        db.AppendTableDef(places);
    }
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // A collation belongs to a connection and is not stored in the file. It must be registered
    // before the statements below, as SQLite refuses to build or fill an index whose collation it
    // does not know.
    sqlite3_create_collation(raw, "JET", SQLITE_UTF8, nullptr, daotest::compareBytes);
    const auto run = [&](const QByteArray& sql) {
        char* message = nullptr;
        // The message stays null when the statement succeeds, hence the test before printing;
        // sqlite3_free accepts null.
        EXPECT_EQ(sqlite3_exec(raw, sql.constData(), nullptr, nullptr, &message), SQLITE_OK)
            << sql.constData() << ": " << (message ? message : "");
        sqlite3_free(message);
    };
    run("DELETE FROM _dao_database WHERE key = 'format'");
    // Dropping a table also drops its indexes, so their names are free again for the statements
    // below.
    run("DROP TABLE \"Exam\"");
    run("DROP TABLE \"Place Of Birth\"");
    run("CREATE TABLE \"Exam\" (\"Count\" INTEGER PRIMARY KEY AUTOINCREMENT, \"Name\" VARCHAR(40) COLLATE "
        "JET "
        "CONSTRAINT \"size:Name\" CHECK (length(\"Name\") <= 40) CONSTRAINT \"zero:Name\" CHECK (\"Name\" <> "
        "''), "
        "\"Findings\" BINARYTEXT COLLATE JET CONSTRAINT \"zero:Findings\" CHECK (\"Findings\" <> ''))");
    run("CREATE UNIQUE INDEX \"" + indexName("Exam", "ByName") + "\" ON \"Exam\" (\"Name\")");
    run("CREATE TABLE \"Place Of Birth\" (\"Name\" VARCHAR(40) COLLATE JET CONSTRAINT \"size:Name\" CHECK "
        "(length(\"Name\") <= 40) CONSTRAINT \"zero:Name\" CHECK (\"Name\" <> '') CONSTRAINT "
        "\"primary:Name\" "
        "CHECK (\"Name\" IS NOT NULL))");
    run("CREATE UNIQUE INDEX \"" + indexName("Place Of Birth", "PrimaryKey") +
        "\" ON \"Place Of Birth\" (\"Name\")");
    run("INSERT INTO \"Exam\" (\"Count\", \"Name\", \"Findings\") VALUES (1, 'Zeynep', 'cough'), (2, 'ali', "
        "'fever'), (3, 'Bora', NULL), (10, 'Ömer', 'rash')");
    // AUTOINCREMENT remembers the highest number ever given, so the next row must get 11 although
    // the largest Count left is 3.
    run("DELETE FROM \"Exam\" WHERE \"Count\" = 10"); // the counter has gone up to 10
    run("INSERT INTO \"Place Of Birth\" VALUES ('Zonguldak'), ('adana'), ('Bursa'), ('Çorum'), ('İzmir')");
    sqlite3_close_v2(raw);
    return path;
}

// Reads the names in the order of the index, so a wrongly sorted index shows as a wrong list.
QStringList walkByIndex(Database& db, const QString& table, const QString& index)
{
    Recordset rs = db.OpenRecordset(table);
    rs.setIndex(index);
    return daotest::walk(rs, QStringLiteral("Name"));
}

} // namespace

TEST(EarlierFiles, AreBroughtUpToDateWhenOpened)
{
    const QString path = earlierFile();
    Database db = OpenDatabase(path);

    // A Long binary field takes the empty text now; a Text field still refuses it.
    Recordset exam = db.OpenRecordset(QStringLiteral("Exam"));
    exam.setIndex(QStringLiteral("ByName"));
    // In the Turkish order İ is the capital of i, so this finds "ali".
    exam.Seek(QStringLiteral("="), Value(QStringLiteral("ALİ")));
    ASSERT_FALSE(exam.NoMatch());
    const QByteArray ali = exam.Bookmark();
    exam.Edit();
    exam.SetField(QStringLiteral("Findings"), QStringLiteral(""));
    exam.Update();
    EXPECT_EQ(exam.Fields(QStringLiteral("Findings")), Value(QStringLiteral("")));
    EXPECT_EQ(errorOf([&] { daotest::addRow(exam, QStringLiteral("Name"), QStringLiteral("")); }),
              errZeroLength);
    // The refused row is still being added at this point and has to be given up before the
    // recordset is used further.
    exam.CancelUpdate();

    // Rows, row ids (bookmarks), the unique index and the counter's next number are kept.
    EXPECT_EQ(exam.RecordCount(), 3);
    // The bookmark was taken before the edit and the refused row, and must still lead to the row
    // with Count 2.
    exam.setBookmark(ali);
    EXPECT_EQ(exam.Fields(QStringLiteral("Count")), Value(2));
    EXPECT_EQ(errorOf([&] { daotest::addRow(exam, QStringLiteral("Name"), QStringLiteral("ZEYNEP")); }),
              errDuplicateKey);
    exam.CancelUpdate();
    daotest::addRow(exam, QStringLiteral("Name"), QStringLiteral("Ümit"));
    // Adding a row does not have to make it current, so the recordset is moved to it before its
    // number is read. That number is 11: the two refused rows used none.
    exam.setBookmark(exam.LastModified());
    EXPECT_EQ(exam.Fields(QStringLiteral("Count")), Value(11));

    // The text indexes are in the current order, so walks and seeks find their rows.
    EXPECT_EQ(walkByIndex(db, QStringLiteral("Exam"), QStringLiteral("ByName")),
              (QStringList{u"ali"_s, u"Bora"_s, u"Ümit"_s, u"Zeynep"_s}));
    // In byte order this walk would give Bursa, Zonguldak, adana, Çorum, İzmir, since capitals
    // come before small letters and the letters outside ASCII come last.
    EXPECT_EQ(walkByIndex(db, QStringLiteral("Place Of Birth"), QStringLiteral("PrimaryKey")),
              (QStringList{u"adana"_s, u"Bursa"_s, u"Çorum"_s, u"İzmir"_s, u"Zonguldak"_s}));
    Recordset places = db.OpenRecordset(QStringLiteral("Place Of Birth"));
    places.setIndex(QStringLiteral("PrimaryKey"));
    // Each name differs in case from the stored one. A seek goes down the index by comparison, so
    // in an index sorted by another order it could miss rows that are there.
    for (const char* name : {"ADANA", "bursa", "ÇORUM", "izmir", "ZONGULDAK"}) {
        places.Seek(QStringLiteral("="), Value(QString::fromUtf8(name)));
        EXPECT_FALSE(places.NoMatch()) << name;
    }

    // Opening it again finds it up to date and changes nothing.
    db.Close();
    Database again = OpenDatabase(path);
    EXPECT_EQ(walkByIndex(again, QStringLiteral("Exam"), QStringLiteral("ByName")),
              (QStringList{u"ali"_s, u"Bora"_s, u"Ümit"_s, u"Zeynep"_s}));
    // Gives the single row "ok" when the file is sound, its indexes sorted and in step with their
    // tables.
    Recordset integrity = again.OpenRecordset(QStringLiteral("PRAGMA integrity_check"), {});
    EXPECT_EQ(integrity.Fields(0).toString(), QStringLiteral("ok"));
}
