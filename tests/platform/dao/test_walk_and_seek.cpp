/*
 * Exercises moving through tables, seeking by key and running SQL against small databases that
 * each test builds for itself. A recordset is given an index before it seeks, and later moves go
 * on from the row found in that index's order. Changes run from AddNew or Edit through SetField to
 * Update or CancelUpdate, and the tests check where the current row stands afterwards. Other tests
 * cover rows read ahead, which must not outlive a rollback or hide another connection's changes
 * for long, and readers that run the same SQL side by side.
 */
#include "DaoTestSupport.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/ValueDay.h"

#include <chrono>
#include <sqlite3.h>
#include <thread>

using namespace Qt::StringLiterals;

using namespace dao;
using daotest::databasePath;
using daotest::errorOf;

namespace {

// Creates a database with one table, IDCard, and adds the names in the order given, which is also
// the stored order a walk without an index follows. Only Name is filled, so Note starts as Null.
// The collating order is part of the file name, which keeps databases of different orders apart
// within one test.
Database cardDatabase(CollatingOrder order, const QStringList& names)
{
    Database db = CreateDatabase(databasePath(QStringLiteral("Cards%1.mdb").arg(int(order))), order);
    db.AppendTableDef(daotest::keyedTextTable(QStringLiteral("IDCard")));
    Recordset rs = db.OpenRecordset(QStringLiteral("IDCard"));
    Transaction transaction(db);
    for (const QString& name : names)
        daotest::addRow(rs, QStringLiteral("Name"), name);
    // Needed for the rows to stay: a Transaction that goes out of scope without Commit rolls its
    // work back.
    transaction.Commit();
    return db;
}

} // namespace

TEST(Seek, CaseInsensitiveUniqueKeysWithTurkishLetters)
{
    // Both orders must give the same matches, so the Turkish pairs of letters, i with İ and ı with
    // I, hold under the general order too.
    for (CollatingOrder order : {CollatingOrder::General, CollatingOrder::Turkish}) {
        Database db = cardDatabase(order, {QStringLiteral("Ali"), QStringLiteral("ışık"),
                                           QStringLiteral("Çiğdem"), QStringLiteral("İnci")});
        Recordset rs = db.OpenRecordset(QStringLiteral("IDCard"));
        rs.setIndex(QStringLiteral("PrimaryKey"));
        // A key matches as a whole: Al does not find Ali, and the trailing space in the last case
        // counts as a character.
        const struct {
            const char* sought;
            const char* found; // nullptr: no match
        } cases[] = {
            {"ali", "Ali"},   {"ALİ", "Ali"},    {"IŞIK", "ışık"}, {"çİĞDEM", "Çiğdem"},
            {"inci", "İnci"}, {"Veli", nullptr}, {"Al", nullptr},  {"Ali ", nullptr},
        };
        for (const auto& c : cases) {
            rs.Seek(QStringLiteral("="), Value(QString::fromUtf8(c.sought)));
            EXPECT_EQ(rs.NoMatch(), c.found == nullptr) << c.sought;
            if (c.found) {
                // The field is asked for as name although the tests write it as Name: field names
                // are matched without regard to case.
                EXPECT_EQ(rs.Fields(QStringLiteral("name")).toString(), QString::fromUtf8(c.found))
                    << c.sought;
            }
        }
        // The unique index compares keys as Seek does, so a name that differs from a stored one
        // only in case is refused as a duplicate.
        for (const char* duplicate : {"ALİ", "ali", "IŞIK", "ÇİĞDEM"})
            EXPECT_EQ(
                errorOf([&] { daotest::addRow(rs, QStringLiteral("Name"), QString::fromUtf8(duplicate)); }),
                errDuplicateKey)
                << duplicate;
        // Drops whatever addition the refused rows leave pending before the recordset goes out of
        // scope.
        rs.CancelUpdate();
    }
}

TEST(Seek, TurkishOrderAndGeneralOrderWalks)
{
    // Each Turkish letter is paired with its plain neighbour, such as Cem with Çağla and Uğur with
    // Ümit, so that sorting by character code, which would put Çağla after Zeki, gives a visibly
    // different list.
    const QStringList names = {QStringLiteral("Zeki"),  QStringLiteral("şule"),  QStringLiteral("Sema"),
                               QStringLiteral("İlker"), QStringLiteral("ılgaz"), QStringLiteral("Irmak"),
                               QStringLiteral("Çağla"), QStringLiteral("Cem"),   QStringLiteral("Dilek"),
                               QStringLiteral("Tarık"), QStringLiteral("Ümit"),  QStringLiteral("Uğur")};
    Database turkish = cardDatabase(CollatingOrder::Turkish, names);
    Recordset rs = turkish.OpenRecordset(QStringLiteral("IDCard"));
    rs.setIndex(QStringLiteral("PrimaryKey"));
    // Ç follows C, ı comes before i, ş follows s and ü follows u. Case plays no part in the order,
    // so ılgaz stands before Irmak because l precedes r.
    EXPECT_EQ(daotest::walk(rs, QStringLiteral("Name")),
              (QStringList{u"Cem"_s, u"Çağla"_s, u"Dilek"_s, u"ılgaz"_s, u"Irmak"_s, u"İlker"_s, u"Sema"_s, u"şule"_s, u"Tarık"_s,
                           u"Uğur"_s, u"Ümit"_s, u"Zeki"_s}));
    // An asterisk works in the pattern as a wildcard for any run of characters. The pattern i*
    // reaches İlker but not ılgaz or Irmak, because dotted and dotless i are different letters.
    Recordset sorted =
        turkish.OpenRecordset(QStringLiteral("SELECT Name FROM IDCard WHERE Name LIKE ? ORDER BY Name DESC"),
                              {Value(QStringLiteral("i*"))});
    EXPECT_EQ(daotest::walk(sorted, QStringLiteral("Name")), (QStringList{u"İlker"_s}));
    Recordset dotless =
        turkish.OpenRecordset(QStringLiteral("SELECT Name FROM IDCard WHERE Name LIKE ? ORDER BY Name"),
                              {Value(QStringLiteral("I%"))});
    EXPECT_EQ(daotest::walk(dotless, QStringLiteral("Name")), (QStringList{u"ılgaz"_s, u"Irmak"_s}));
}

TEST(Seek, OperatorsOnOneFieldKeysWithDuplicates)
{
    Database db = CreateDatabase(databasePath(), CollatingOrder::General);
    TableDef def(QStringLiteral("Numbers"));
    def.CreateField(QStringLiteral("Count"), DataType::Long);
    def.CreateField(QStringLiteral("Tag"), DataType::Text, 10);
    // Despite its name this index accepts equal keys, which the two rows with Count 20 rely on.
    def.CreateIndex(QStringLiteral("PrimaryKey"), {QStringLiteral("Count")});
    db.AppendTableDef(def);
    Recordset rs = db.OpenRecordset(QStringLiteral("Numbers"));
    // In index order the tags read a, b, c, d. The two rows with 20 keep the order in which they
    // were added, b before c, and the seeks below depend on that.
    const std::pair<int, const char*> rows[] = {{20, "b"}, {10, "a"}, {30, "d"}, {20, "c"}};
    for (const auto& [count, tag] : rows) {
        rs.AddNew();
        rs.SetField(QStringLiteral("Count"), count);
        rs.SetField(QStringLiteral("Tag"), QString::fromLatin1(tag));
        rs.Update();
    }
    rs.setIndex(QStringLiteral("PrimaryKey"));
    // The operators =, >= and > stop at the first row in index order that qualifies, while < and
    // <= stop at the last. That is why = 20 finds b but <= 20 finds c, and <= 25 also finds c, the
    // last row below the gap. A key given as text is converted to the field's type first, so the
    // text 20 finds b too.
    const struct {
        const char* op;
        Value key;
        const char* found; // Tag of the row found, nullptr for none
    } cases[] = {
        {"=", Value(20), "b"},     {"=", Value(QStringLiteral("20")), "b"},
        {"=", Value(25), nullptr}, {">=", Value(20), "b"},
        {">=", Value(21), "d"},    {">", Value(20), "d"},
        {">", Value(30), nullptr}, {"<", Value(20), "a"},
        {"<=", Value(20), "c"},    {"<=", Value(25), "c"},
        {"<", Value(10), nullptr}, {">=", Value(-5), "a"},
    };
    for (const auto& c : cases) {
        rs.Seek(QString::fromLatin1(c.op), c.key);
        EXPECT_EQ(rs.NoMatch(), c.found == nullptr) << c.op << c.key.toString().toStdString();
        if (c.found) {
            EXPECT_EQ(rs.Fields(QStringLiteral("Tag")).toString(), QString::fromLatin1(c.found))
                << c.op << c.key.toString().toStdString();
        } else {
            // A seek without a match leaves no row to read. The row of the previous seek does not
            // stay current.
            EXPECT_EQ(errorOf([&] { rs.Fields(QStringLiteral("Tag")); }), errNoCurrentRecord);
        }
    }
    // A walk goes on from the row found, in index order, both ways.
    rs.Seek(QStringLiteral("="), Value(20));
    // From b the walk steps to c, its duplicate, then back over b to a, so equal keys are visited
    // one by one in both directions.
    rs.MoveNext();
    EXPECT_EQ(rs.Fields(QStringLiteral("Tag")).toString(), QStringLiteral("c"));
    rs.MovePrevious();
    rs.MovePrevious();
    EXPECT_EQ(rs.Fields(QStringLiteral("Tag")).toString(), QStringLiteral("a"));
    // A key that cannot be converted to the field's type is an error, not a failed match, and so
    // is an operator that Seek does not know.
    EXPECT_EQ(errorOf([&] { rs.Seek(QStringLiteral("="), Value(QStringLiteral("twenty"))); }),
              errCriteriaMismatch);
    EXPECT_EQ(errorOf([&] { rs.Seek(QStringLiteral("=>"), Value(1)); }), errInvalidArgument);
}

TEST(Seek, OperatorsOnTwoFieldKeys)
{
    Database db = CreateDatabase(databasePath(), CollatingOrder::Turkish);
    TableDef def(QStringLiteral("Test"));
    def.CreateField(QStringLiteral("Group"), DataType::Text, 10);
    def.CreateField(QStringLiteral("number"), DataType::Integer);
    def.CreateIndex(QStringLiteral("PrimaryKey"), {QStringLiteral("Group"), QStringLiteral("number")}, false,
                    true);
    db.AppendTableDef(def);
    Recordset rs = db.OpenRecordset(QStringLiteral("Test"));
    // The last row has no number. It is added last but sorts first among the rows of ı, since Null
    // comes before every number.
    const std::pair<const char*, Value> rows[] = {
        {"ı", Value(2)}, {"ı", Value(5)}, {"i", Value(1)}, {"i", Value(3)}, {"h", Value(9)}, {"ı", Value()},
    };
    for (const auto& [group, number] : rows) {
        rs.AddNew();
        rs.SetField(QStringLiteral("Group"), QString::fromUtf8(group));
        rs.SetField(QStringLiteral("number"), number);
        rs.Update();
    }
    rs.setIndex(QStringLiteral("PrimaryKey"));
    // Index order: h9, ı(Null), ı2, ı5, i1, i3.
    const auto where = [&] {
        // A Null number has an empty text, so the row of ı without a number is written as ı alone
        // in the expected results.
        return rs.Fields(QStringLiteral("Group")).toString() + rs.Fields(QStringLiteral("number")).toString();
    };
    // A key list shorter than the index compares only the leading fields, so all three ı rows
    // count as equal to ı. Seeking > ı therefore passes over them to i1, < ı goes back to h9, and
    // <= ı stops at the last of them, ı5. With both fields given, >= ı, 3 finds ı5, because no row
    // holds 3 in that group.
    const struct {
        const char* op;
        std::vector<Value> keys;
        const char* found;
    } cases[] = {
        {"=", {Value(QStringLiteral("I")), Value(5)}, "ı5"},
        {"=", {Value(QStringLiteral("İ")), Value(3)}, "i3"},
        {"=", {Value(QStringLiteral("ı")), Value(3)}, nullptr},
        {"=", {Value(QStringLiteral("I"))}, "ı"}, // leading field only: the first ı row
        {">=", {Value(QStringLiteral("ı")), Value(3)}, "ı5"},
        {">", {Value(QStringLiteral("ı")), Value(5)}, "i1"},
        {">", {Value(QStringLiteral("ı"))}, "i1"},
        {"<", {Value(QStringLiteral("ı")), Value(2)}, "ı"}, // Null sorts before every number
        {"<", {Value(QStringLiteral("ı"))}, "h9"},
        {"<=", {Value(QStringLiteral("i")), Value(2)}, "i1"},
        {"<=", {Value(QStringLiteral("ı"))}, "ı5"},
        {"<", {Value(QStringLiteral("h")), Value(9)}, nullptr},
        {">", {Value(QStringLiteral("i")), Value(3)}, nullptr},
    };
    for (const auto& c : cases) {
        rs.Seek(QString::fromLatin1(c.op), c.keys);
        EXPECT_EQ(rs.NoMatch(), c.found == nullptr) << c.op << " case " << (&c - cases);
        // Checking NoMatch again keeps a wrongly failed seek from also raising an error in
        // where(), which would end the test before the remaining cases.
        if (c.found && !rs.NoMatch()) {
            EXPECT_EQ(where(), QString::fromUtf8(c.found)) << c.op << " case " << (&c - cases);
        }
    }
    // The last case found nothing, yet the walk lists the whole index from its first row. The Null
    // number appears as an empty text.
    EXPECT_EQ(daotest::walk(rs, QStringLiteral("number")), (QStringList{u"9"_s, u""_s, u"2"_s, u"5"_s, u"1"_s, u"3"_s}));
}

TEST(Walk, MovesEndsAndEmptyTables)
{
    Database db = cardDatabase(CollatingOrder::General, {});
    Recordset rs = db.OpenRecordset(QStringLiteral("IDCard"));
    // With no rows the recordset stands at both ends at once, and a move raises an error instead
    // of quietly staying put.
    EXPECT_TRUE(rs.AtBOF());
    EXPECT_TRUE(rs.AtEOF());
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_EQ(errorOf([&] { rs.MoveLast(); }), errNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.MoveNext(); }), errNoCurrentRecord);

    for (const char* name : {"c", "a", "b"})
        daotest::addRow(rs, QStringLiteral("Name"), QString::fromLatin1(name));
    EXPECT_EQ(rs.RecordCount(), 3);
    // Without an index the stored order holds; with one, the index order.
    EXPECT_EQ(daotest::walk(rs, QStringLiteral("Name")), (QStringList{u"c"_s, u"a"_s, u"b"_s}));
    rs.setIndex(QStringLiteral("PrimaryKey"));
    // Choosing an index makes the first row in its order current, so no MoveFirst is needed before
    // reading. The walk just before had ended elsewhere.
    EXPECT_EQ(rs.Fields(QStringLiteral("Name")).toString(), QStringLiteral("a"));
    rs.MoveLast();
    EXPECT_EQ(rs.Fields(QStringLiteral("Name")).toString(), QStringLiteral("c"));
    // Stepping off the last row is allowed and leads to the end position, which is not a row. From
    // there MovePrevious comes back to the last row.
    rs.MoveNext();
    EXPECT_TRUE(rs.AtEOF());
    EXPECT_FALSE(rs.AtBOF());
    rs.MovePrevious();
    EXPECT_EQ(rs.Fields(QStringLiteral("Name")).toString(), QStringLiteral("c"));
    rs.MoveFirst();
    // The same holds at the front: stepping before the first row sets AtBOF, and MoveNext returns
    // to that first row.
    rs.MovePrevious();
    EXPECT_TRUE(rs.AtBOF());
    rs.MoveNext();
    EXPECT_EQ(rs.Fields(QStringLiteral("Name")).toString(), QStringLiteral("a"));
}

TEST(Walk, DeleteDuringAWalkGoesOnWithTheNextRow)
{
    QStringList names;
    // The numbers are padded to three digits, n000 to n099, so that the text order of the index is
    // also their numeric order.
    for (int i = 0; i < 100; ++i)
        names += QStringLiteral("n%1").arg(i, 3, 10, QLatin1Char('0'));
    Database db = cardDatabase(CollatingOrder::General, names);
    Recordset rs = db.OpenRecordset(QStringLiteral("IDCard"));
    rs.setIndex(QStringLiteral("PrimaryKey"));
    // Delete every row whose number is divisible by 3, walking forward.
    Transaction transaction(db);
    QStringList kept;
    // The loop calls MoveNext after a Delete as well. Delete must therefore keep the place of the
    // deleted row: if it moved on by itself, n001 would be skipped after n000 was deleted and
    // would be missing from kept.
    for (rs.MoveFirst(); !rs.AtEOF(); rs.MoveNext()) {
        const QString name = rs.Fields(QStringLiteral("Name")).toString();
        if (name.mid(1).toInt() % 3 == 0)
            rs.Delete();
        else
            kept += name;
    }
    // The numbers 0, 3, up to 99 are 34 of the 100, which leaves 66.
    EXPECT_EQ(kept.size(), 66);
    EXPECT_EQ(daotest::walk(rs, QStringLiteral("Name")), kept);
    // Backwards, deleting the rows ending in 5.
    rs.MoveLast();
    while (!rs.AtBOF()) {
        if (rs.Fields(QStringLiteral("Name")).toString().endsWith(QLatin1Char('5')))
            rs.Delete();
        // Going backwards the deleted row's place counts just the same: the move leads to the row
        // before it, and past the first row the loop ends at AtBOF.
        rs.MovePrevious();
    }
    // Ten numbers end in 5, but 15, 45 and 75 are divisible by 3 and went in the first pass, so
    // this one deletes 7 and leaves 59.
    EXPECT_EQ(rs.RecordCount(), 66 - 7);
    // Deleting the last row leaves the walk at its end.
    rs.MoveLast();
    rs.Delete();
    rs.MoveNext();
    EXPECT_TRUE(rs.AtEOF());
    transaction.Commit();
}

TEST(Walk, EditAddBookmarkAndLastModified)
{
    Database db = cardDatabase(CollatingOrder::General, {QStringLiteral("b"), QStringLiteral("d")});
    Recordset rs = db.OpenRecordset(QStringLiteral("IDCard"));
    rs.setIndex(QStringLiteral("PrimaryKey"));
    rs.Seek(QStringLiteral("="), Value(QStringLiteral("d")));
    // Remembers the row of d, so that the test can come back to it after the current row has moved
    // elsewhere.
    const QByteArray atD = rs.Bookmark();
    // AddNew and Update leave the current row where it was; LastModified finds the new one.
    rs.AddNew();
    rs.SetField(QStringLiteral("Name"), QStringLiteral("a"));
    // Between AddNew and Update, Fields reads the row being built, not the current row of the
    // walk.
    EXPECT_EQ(rs.Fields(QStringLiteral("Name")).toString(), QStringLiteral("a"));
    rs.Update();
    EXPECT_EQ(rs.Fields(QStringLiteral("Name")).toString(), QStringLiteral("d"));
    rs.setBookmark(rs.LastModified());
    EXPECT_EQ(rs.Fields(QStringLiteral("Name")).toString(), QStringLiteral("a"));
    rs.MoveNext();
    EXPECT_EQ(rs.Fields(QStringLiteral("Name")).toString(), QStringLiteral("b"));

    // Edit moves the row in index order; CancelUpdate writes nothing.
    rs.setBookmark(atD);
    rs.Edit();
    rs.SetField(QStringLiteral("Name"), QStringLiteral("c"));
    rs.CancelUpdate();
    // The cancelled c is gone and the row still reads as it is stored.
    EXPECT_EQ(rs.Fields(QStringLiteral("Name")).toString(), QStringLiteral("d"));
    rs.Edit();
    // The key 0 sorts before every letter, so this update takes the row from the last place in the
    // index to the first.
    rs.SetField(QStringLiteral("Name"), QStringLiteral("0"));
    rs.SetField(QStringLiteral("Note"), QStringLiteral("first now"));
    rs.Update();
    EXPECT_EQ(rs.Fields(QStringLiteral("Note")).toString(), QStringLiteral("first now"));
    // The walk continues from the row's new place, so a follows. From the old place of d, the last
    // key, there would have been no next row.
    rs.MoveNext();
    EXPECT_EQ(rs.Fields(QStringLiteral("Name")).toString(), QStringLiteral("a"));
    EXPECT_EQ(daotest::walk(rs, QStringLiteral("Name")), (QStringList{u"0"_s, u"a"_s, u"b"_s}));

    // Another recordset on the same table sees the change at once.
    Recordset other = db.OpenRecordset(QStringLiteral("IDCard"));
    other.setIndex(QStringLiteral("PrimaryKey"));
    other.Seek(QStringLiteral("="), Value(QStringLiteral("0")));
    EXPECT_EQ(other.Fields(QStringLiteral("Note")).toString(), QStringLiteral("first now"));
    other.Delete();
    // The bookmark's row has been deleted through the other recordset, and going back to it raises
    // error 3159 instead of landing on a neighbour.
    EXPECT_EQ(errorOf([&] { rs.setBookmark(atD); }), 3159);
}

TEST(Sql, ParametersLikeOrderAndRowsAffected)
{
    Database db = cardDatabase(CollatingOrder::General,
                               {QStringLiteral("Ali Can"), QStringLiteral("ALİ VELİ"), QStringLiteral("Ayşe"),
                                QStringLiteral("Işık Ali"), QStringLiteral("Bora")});
    // LIKE ignores case by the same letter pairs as Seek, so ali* matches both Ali Can and ALİ
    // VELİ. Işık Ali only contains the text and has to wait for the pattern with a wildcard on
    // both sides.
    Recordset starts =
        db.OpenRecordset(QStringLiteral("SELECT Name FROM IDCard WHERE Name LIKE ? ORDER BY Name"),
                         {Value(QStringLiteral("ali*"))});
    EXPECT_EQ(starts.RecordCount(), 2);
    EXPECT_EQ(daotest::walk(starts, QStringLiteral("Name")), (QStringList{u"Ali Can"_s, u"ALİ VELİ"_s}));
    Recordset contains =
        db.OpenRecordset(QStringLiteral("SELECT Name FROM IDCard WHERE Name LIKE ? ORDER BY Name DESC"),
                         {Value(QStringLiteral("%ali%"))});
    EXPECT_EQ(daotest::walk(contains, QStringLiteral("Name")),
              (QStringList{u"Işık Ali"_s, u"ALİ VELİ"_s, u"Ali Can"_s}));
    // Plain equality in SQL ignores case as well, so ışık ALİ counts Işık Ali. The result column n
    // is then read as N, since names of query columns ignore case too.
    Recordset equal = db.OpenRecordset(QStringLiteral("SELECT count(*) AS n FROM IDCard WHERE Name = ?"),
                                       {Value(QStringLiteral("ışık ALİ"))});
    EXPECT_EQ(equal.Fields(QStringLiteral("N")).toInt(), 1);

    // Execute returns the number of rows changed. The pattern a* covers Ali Can, ALİ VELİ and
    // Ayşe, and the two names left without a note, Işık Ali and Bora, are the ones the DELETE
    // takes.
    EXPECT_EQ(db.Execute(QStringLiteral("UPDATE IDCard SET Note = ? WHERE Name LIKE ?"),
                         {Value(QStringLiteral("x")), Value(QStringLiteral("a*"))}),
              3);
    EXPECT_EQ(db.Execute(QStringLiteral("DELETE FROM IDCard WHERE Note IS NULL")), 2);
    EXPECT_EQ(db.Execute(QStringLiteral("INSERT INTO IDCard (Name, Note) VALUES (?, ?)"),
                         {Value(QStringLiteral("Can")), Value(QStringLiteral(""))}),
              1);
    // Empty text is stored as such and not as Null, so this finds just the row inserted above.
    Recordset empty = db.OpenRecordset(QStringLiteral("SELECT Name FROM IDCard WHERE Note = ''"), {});
    EXPECT_EQ(empty.RecordCount(), 1);
    Recordset none = db.OpenRecordset(QStringLiteral("SELECT Name FROM IDCard WHERE Name = ?"),
                                      {Value(QStringLiteral("Zz"))});
    EXPECT_TRUE(none.AtEOF());
    EXPECT_TRUE(none.AtBOF());
    EXPECT_EQ(errorOf([&] { none.MoveFirst(); }), errNoCurrentRecord);
    // The result of a query cannot be edited. That is reported even here, where there is no
    // current row either.
    EXPECT_EQ(errorOf([&] { none.Edit(); }), errReadOnly);
}

// A test made inside the statement keeps the rows it accepts, given the columns its call names
// (a Null as no value); the parameters fill the places before and after it in order. A
// statement that calls the test needs it, and one without the call takes none.
TEST(Sql, RowTestKeepsTheRowsItAcceptsBesideTheParameters)
{
    Database db =
        cardDatabase(CollatingOrder::General, {u"Ali Can"_s, u"Ayşe"_s, u"Bora"_s, u"Can"_s, u"Deniz"_s});
    // After these two updates Ayşe has an empty note, Deniz has x, and the other three have none.
    db.Execute(u"UPDATE IDCard SET Note = ? WHERE Name = ?"_s, {Value(u""_s), Value(u"Ayşe"_s)});
    db.Execute(u"UPDATE IDCard SET Note = ? WHERE Name = ?"_s, {Value(u"x"_s), Value(u"Deniz"_s)});
    // Keeps the rows without a note, an empty one not counting as none.
    const RowTest test = [](const RowTestValues& values) {
        // The values arrive in the order the call names them after its first argument: 0 is Name
        // and 1 is Note. isNull(1) is false for an empty note, which is why Ayşe is turned away
        // along with Deniz.
        return values.count() == 2 && !values.utf8(0).isEmpty() && values.isNull(1);
    };
    const QString sql = u"SELECT Name FROM IDCard WHERE Name <> ? AND "
                        "row_test(:rowtest, Name, Note) AND Name <> ? ORDER BY Name"_s;
    QStringList kept;
    // The parameters go to the two plain places in order. bora removes Bora, whose missing note
    // would otherwise let it pass, and x matches no name, so Ali Can and Can remain.
    for (RowReader reader(db, sql, {Value(u"bora"_s), Value(u"x"_s)}, RowReader::Through::DatabaseConnection,
                          &test);
         reader.next();)
        kept << QString::fromUtf8(reader.utf8(0));
    EXPECT_EQ(kept, (QStringList{u"Ali Can"_s, u"Can"_s}));

    // The test and the SQL have to agree, and the reader's constructor already checks it. A call
    // without a test, a test that does not make up for a missing parameter, and a test for SQL
    // without the call all raise the same error.
    EXPECT_EQ(errorOf([&] {
                  RowReader reader(db, sql, {Value(u"a"_s), Value(u"b"_s)});
              }),
              errTooFewParameters);
    EXPECT_EQ(errorOf([&] {
                  RowReader reader(db, sql, {Value(u"a"_s)}, RowReader::Through::DatabaseConnection, &test);
              }),
              errTooFewParameters);
    EXPECT_EQ(errorOf([&] {
                  RowReader reader(db, u"SELECT Name FROM IDCard"_s, {},
                                   RowReader::Through::DatabaseConnection, &test);
              }),
              errTooFewParameters);
}

// Readers of the same SQL through the database's connection: one inside the other's walk
// walks apart from it with its own parameters, a later one sees what was changed since and
// binds afresh, one whose parameters do not fit leaves the next one working, and once the
// database is closed a reader fails as any use of it does.
TEST(Sql, ReadersOfTheSameSqlThroughTheDatabaseWalkApartAndAfresh)
{
    Database db = cardDatabase(CollatingOrder::General, {u"Ali"_s, u"Ayşe"_s, u"Bora"_s, u"Can"_s});
    const QString sql = u"SELECT Name FROM IDCard WHERE Name >= ? ORDER BY Name"_s;
    // Builds a new reader with the same SQL text on each call and reads it to its end, so each
    // call shows whether earlier use of that SQL left anything behind.
    const auto names = [&](const QString& from) {
        QStringList read;
        for (RowReader reader(db, sql, {Value(from)}, RowReader::Through::DatabaseConnection); reader.next();)
            read << QString::fromUtf8(reader.utf8(0));
        return read;
    };
    QStringList outer;
    QList<QStringList> inner;
    // The inner reader starts while the outer one stands on a row. If both drove one statement,
    // the inner walk would rebind and restart it, and the outer one would lose its place after
    // Bora.
    for (RowReader reader(db, sql, {Value(u"B"_s)}, RowReader::Through::DatabaseConnection); reader.next();) {
        outer << QString::fromUtf8(reader.utf8(0));
        inner << names(u"C"_s);
    }
    EXPECT_EQ(outer, (QStringList{u"Bora"_s, u"Can"_s}));
    // One inner list for each outer row, Bora and Can. Each starts at C and so holds only Can.
    EXPECT_EQ(inner, (QList<QStringList>{{u"Can"_s}, {u"Can"_s}}));

    db.Execute(u"INSERT INTO IDCard (Name) VALUES (?)"_s, {Value(u"Cem"_s)});
    // The new row shows up at once, and the next call from A returns all five names, so neither
    // old rows nor the old parameter are carried over.
    EXPECT_EQ(names(u"C"_s), (QStringList{u"Can"_s, u"Cem"_s}));
    EXPECT_EQ(names(u"A"_s), (QStringList{u"Ali"_s, u"Ayşe"_s, u"Bora"_s, u"Can"_s, u"Cem"_s}));
    // The missing parameter is reported while the reader is being constructed, without a call to
    // next.
    EXPECT_EQ(errorOf([&] { RowReader reader(db, sql, {}, RowReader::Through::DatabaseConnection); }),
              errTooFewParameters);
    EXPECT_EQ(names(u"Bz"_s), (QStringList{u"Can"_s, u"Cem"_s}));
    // A reader left half-way gives its statement back ready for the next one.
    {
        RowReader half(db, sql, {Value(u"A"_s)}, RowReader::Through::DatabaseConnection);
        // Reads a single row and then lets the reader go with rows still to come. The next call
        // must start from its own parameter, not from where this one stopped.
        ASSERT_TRUE(half.next());
    }
    EXPECT_EQ(names(u"Ca"_s), (QStringList{u"Can"_s, u"Cem"_s}));

    db.Close();
    EXPECT_EQ(errorOf([&] { names(u"A"_s); }), errObjectClosed);
}

TEST(Walk, AnIndexThatIgnoresNullsLeavesThoseRowsOutOfItsWalk)
{
    Database db = CreateDatabase(databasePath(), CollatingOrder::General);
    TableDef def(QStringLiteral("Lens"));
    def.CreateField(QStringLiteral("Code"), DataType::Text, 10);
    // CreateIndex returns the index definition it added, so the flag can be set on it. This has to
    // happen before AppendTableDef creates the table.
    def.CreateIndex(QStringLiteral("ByCode"), {QStringLiteral("Code")}).IgnoreNulls = true;
    // Covers the same field without leaving Nulls out, as a contrast for the same rows.
    def.CreateIndex(QStringLiteral("All"), {QStringLiteral("Code")});
    db.AppendTableDef(def);
    Recordset rs = db.OpenRecordset(QStringLiteral("Lens"));
    for (const Value& code : {Value(QStringLiteral("b")), Value(), Value(QStringLiteral("a")), Value()})
        daotest::addRow(rs, QStringLiteral("Code"), code);
    rs.setIndex(QStringLiteral("ByCode"));
    EXPECT_EQ(daotest::walk(rs, QStringLiteral("Code")), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(rs.RecordCount(), 4); // the table's rows, whatever the index
    // Nothing sorts before a in this index. In the other index the two Null rows would stand
    // there.
    rs.Seek(QStringLiteral("<"), Value(QStringLiteral("a")));
    EXPECT_TRUE(rs.NoMatch());
    rs.setIndex(QStringLiteral("All"));
    // The two rows without a code come first and read as empty text.
    EXPECT_EQ(daotest::walk(rs, QStringLiteral("Code")), (QStringList{u""_s, u""_s, u"a"_s, u"b"_s}));
}

TEST(Walk, RowsReadAheadAreReadAgainAfterAWhile)
{
    Database db = cardDatabase(CollatingOrder::General,
                               {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // A second connection to the same file plays the part of another workstation, so its changes
    // do not pass through the first database object.
    Database other = OpenDatabase(db.Name());
    Recordset rs = db.OpenRecordset(QStringLiteral("IDCard"));
    rs.setIndex(QStringLiteral("PrimaryKey"));
    // Makes a current and lets the recordset read the following rows ahead, before the other
    // connection changes b and deletes c.
    rs.MoveFirst();
    other.Execute(QStringLiteral("UPDATE IDCard SET Note = 'changed' WHERE Name = 'b'"));
    other.Execute(QStringLiteral("DELETE FROM IDCard WHERE Name = 'c'"));
    // Another workstation's change is seen once the rows read ahead have grown old.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    // The recordset must read again from the file at this point. Rows kept from the first read
    // would show b with its old note and then still return c.
    rs.MoveNext();
    EXPECT_EQ(rs.Fields(QStringLiteral("Note")).toString(), QStringLiteral("changed"));
    rs.MoveNext();
    EXPECT_TRUE(rs.AtEOF());
}

TEST(Sql, ManyDifferentStatementsKeepWorking)
{
    Database db = cardDatabase(CollatingOrder::General, {QStringLiteral("a")});
    // Statements written with their values inside are each prepared once; old ones are let go.
    Transaction transaction(db);
    // Each round uses two SQL texts that have not occurred before, 600 in all, so statements kept
    // for reuse cannot simply pile up.
    for (int i = 0; i < 300; ++i) {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT %1 AS n, Name FROM IDCard").arg(i), {});
        // The number is part of the SQL text, so a statement mistaken for an earlier one would
        // show up as a wrong n.
        ASSERT_EQ(rs.Fields(QStringLiteral("n")).toInt(), i);
        EXPECT_EQ(db.Execute(QStringLiteral("UPDATE IDCard SET Note = '%1'").arg(i)), 1);
    }
    transaction.Commit();
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Note FROM IDCard"), {});
    // The last update has to be the one that counts, even though many statements came and went
    // before it.
    EXPECT_EQ(rs.Fields(0).toString(), QStringLiteral("299"));
}

// Rows read ahead during a transaction go when it is rolled back, however it ends.
struct RollbackCase {
    const char* name;
    // Runs `work` in a transaction and rolls the work back.
    std::function<void(Database&, const std::function<void()>& work)> rollBack;
};

// Adds nothing of its own; it only lets the test below run once for each way of rolling back.
class WalkAcrossRollback : public testing::TestWithParam<RollbackCase> {};

TEST_P(WalkAcrossRollback, NeverReturnsTheRolledBackRow)
{
    Database db = cardDatabase(CollatingOrder::General,
                               {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    Recordset rs = db.OpenRecordset(QStringLiteral("IDCard"));
    rs.setIndex(QStringLiteral("PrimaryKey"));
    QStringList seen;
    // Inside the transaction bb is a real row between b and c. The work stops on b, so bb is the
    // next row read ahead at the moment it is rolled back.
    GetParam().rollBack(db, [&] {
        daotest::addRow(rs, QStringLiteral("Name"), QStringLiteral("bb"));
        rs.MoveFirst(); // reads b, bb and c ahead
        seen += rs.Fields(QStringLiteral("Name")).toString();
        rs.MoveNext();
        seen += rs.Fields(QStringLiteral("Name")).toString();
    });
    // Starts with a move, because b was already noted inside the transaction. The current row
    // survives the rollback, and the next one must be c.
    for (rs.MoveNext(); !rs.AtEOF(); rs.MoveNext())
        seen += rs.Fields(QStringLiteral("Name")).toString();
    EXPECT_EQ(seen, (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    // Approaches from the other end as well: the row before c must be b again, not the rolled back
    // bb.
    rs.MoveLast();
    rs.MovePrevious();
    EXPECT_EQ(rs.Fields(QStringLiteral("Name")).toString(), QStringLiteral("b"));
}

// googletest needs the names produced by the last argument to be unique and made of letters and
// digits, which a new case has to respect.
INSTANTIATE_TEST_SUITE_P(Ways, WalkAcrossRollback,
                         testing::Values(RollbackCase{"Rollback",
                                                      [](Database& db, const std::function<void()>& work) {
                                                          db.BeginTrans();
                                                          work();
                                                          db.Rollback();
                                                      }},
                                         RollbackCase{"TransactionRollback",
                                                      [](Database& db, const std::function<void()>& work) {
                                                          Transaction transaction(db);
                                                          work();
                                                          transaction.Rollback();
                                                      }},
                                         RollbackCase{"TransactionEndedWithoutCommit",
                                                      [](Database& db, const std::function<void()>& work) {
                                                          // There is no call to end it: the destructor rolls
                                                          // back when the lambda returns, after the work has
                                                          // finished.
                                                          Transaction transaction(db);
                                                          work();
                                                      }},
                                         RollbackCase{"NestedTransactionRolledBack",
                                                      [](Database& db, const std::function<void()>& work) {
                                                          // Only the inner transaction is undone, while the
                                                          // outer one goes on and commits. Rows read ahead
                                                          // must therefore be dropped at the inner rollback
                                                          // and not only when the outermost transaction ends.
                                                          Transaction outer(db);
                                                          {
                                                              Transaction inner(db);
                                                              work();
                                                          }
                                                          outer.Commit();
                                                      }}),
                         daotest::caseName<RollbackCase>);

TEST(Seek, AFailedSeekLeavesNoCurrentRecordAndABookmarkMakesOneAgain)
{
    Database db = cardDatabase(CollatingOrder::General,
                               {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    Recordset rs = db.OpenRecordset(QStringLiteral("IDCard"));
    rs.setIndex(QStringLiteral("PrimaryKey"));
    rs.Seek(QStringLiteral("="), Value(QStringLiteral("a")));
    // Taken while the row is current, because asking for a bookmark without a current row is an
    // error, as the failed seek below shows.
    const QByteArray atA = rs.Bookmark();

    // The key bb lies between b and c. An exact seek does not settle for a neighbour.
    rs.Seek(QStringLiteral("="), Value(QStringLiteral("bb")));
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_EQ(errorOf([&] { rs.Fields(QStringLiteral("Name")); }), errNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.Bookmark(); }), errNoCurrentRecord);
    EXPECT_TRUE(rs.AtEOF());
    // The position after a failed seek is past the last row: MoveNext has nowhere to go,
    // MovePrevious comes to the last row. Moves leave NoMatch as the seek set it.
    EXPECT_EQ(errorOf([&] { rs.MoveNext(); }), errNoCurrentRecord);
    rs.MovePrevious();
    EXPECT_EQ(rs.Fields(QStringLiteral("Name")).toString(), QStringLiteral("c"));
    EXPECT_TRUE(rs.NoMatch());
    rs.MoveFirst();
    EXPECT_TRUE(rs.NoMatch());

    // Setting a bookmark makes its row current and clears NoMatch; a walk goes on from it.
    rs.Seek(QStringLiteral(">"), Value(QStringLiteral("z")));
    EXPECT_TRUE(rs.NoMatch());
    // The bookmark still leads to its row although two seeks have failed since it was taken.
    rs.setBookmark(atA);
    EXPECT_FALSE(rs.NoMatch());
    EXPECT_FALSE(rs.AtEOF());
    EXPECT_EQ(rs.Fields(QStringLiteral("Name")).toString(), QStringLiteral("a"));
    rs.MoveNext();
    EXPECT_EQ(rs.Fields(QStringLiteral("Name")).toString(), QStringLiteral("b"));
    // A successful seek clears NoMatch.
    rs.Seek(QStringLiteral("<"), Value(QStringLiteral("a")));
    EXPECT_TRUE(rs.NoMatch());
    // No key equals bz, so the last one below it, b, is found.
    rs.Seek(QStringLiteral("<="), Value(QStringLiteral("bz")));
    EXPECT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Fields(QStringLiteral("Name")).toString(), QStringLiteral("b"));
}

// A reader's day of a column is the day of the value it reads there, whatever the column holds:
// a date as the program writes it, other forms of date and time, a time past the day's end, a
// day that does not exist, a number of days, Null; in a date column (which refuses what is no
// date), a text column and columns of no declared type (expressions).
TEST(Walk, TheDayOfAColumnIsTheDayOfItsValue)
{
    Database db = CreateDatabase(databasePath(u"Days.mdb"_s), CollatingOrder::General);
    TableDef def(u"Visit"_s);
    def.CreateField(u"Num"_s, DataType::Long);
    def.CreateField(u"Seen"_s, DataType::Date);
    def.CreateField(u"Noted"_s, DataType::Text, 40).AllowZeroLength = true;
    db.AppendTableDef(def);
    // Closed before SQLite opens the file directly, so that the writes below do not meet a
    // connection still in use.
    db.Close();
    // Apart from well-formed dates there are minutes past 59, 30 February, a fraction of a second,
    // a leading space, other separators, a bare number, letters in the shape of a date, and empty
    // text.
    const char* const stored[] = {
        "2024-06-15 00:00:00",  "2024-06-15 23:59:59", "2024-06-15 24:00:00",     "2024-06-15 10:61:00",
        "2024-02-30 00:00:00",  "2024-02-29 08:30:00", "2024-06-15 10:00:00.500", "2024-06-15",
        " 2024-06-15 00:00:00", "2024-06-15T10:00:00", "2024/06/15 00:00:00",     "12.5",
        "0100-01-01 00:00:00",  "9999-12-31 23:59:59", "abcd-ef-gh ij:kl:mn",     "",
    };
    // Written straight on SQLite, each text in each column that takes it (Null where one refuses).
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(databasePath(u"Days.mdb"_s).toUtf8().constData(), &raw), SQLITE_OK);
    int number = 0;
    int datesTaken = 0;
    for (const char* text : stored) {
        ++number;
        // The row is inserted with its number alone and each column is filled by its own UPDATE.
        // If the date column refuses a text, Seen stays Null, but the row and its Noted text are
        // still there.
        for (const char* sql :
             {"INSERT INTO Visit (Num) VALUES (?)", "UPDATE Visit SET Seen = ? WHERE Num = ?",
              "UPDATE Visit SET Noted = ? WHERE Num = ?"}) {
            sqlite3_stmt* write = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(raw, sql, -1, &write, nullptr), SQLITE_OK);
            // The number of places tells the statements apart: the INSERT has one, the row's
            // number, while each UPDATE has the text first and the number second. The number thus
            // goes to the last place in both.
            const int places = sqlite3_bind_parameter_count(write);
            if (places == 2)
                sqlite3_bind_text(write, 1, text, -1, SQLITE_STATIC);
            sqlite3_bind_int(write, places, number);
            // The result is not asserted, because a refusal by the date column is an expected
            // outcome here. Only the accepted dates are counted.
            const int written = sqlite3_step(write);
            if (written == SQLITE_DONE && std::strstr(sql, "Seen") != nullptr)
                ++datesTaken;
            // Releases the statement after a refusal too. sqlite3_close does not close a
            // connection that still has unfinalized statements.
            sqlite3_finalize(write);
        }
    }
    sqlite3_close(raw);
    // The date column took the dates of the real moments, the text column every text.
    EXPECT_GE(datesTaken, 5);
    db = OpenDatabase(databasePath(u"Days.mdb"_s));
    int read = 0;
    // Columns 0 and 1 are the stored date and text. The subquery and the joined text repeat them
    // as expressions, which have no declared type in SQLite, and Num + 0.5 is a plain number read
    // as a count of days, 1.5 in the first row.
    for (RowReader reader(
             db, u"SELECT Seen, Noted, (SELECT MAX(v.Seen) FROM Visit AS v WHERE v.Num = Visit.Num), "
                 "Noted || '', Num + 0.5 FROM Visit ORDER BY Num"_s);
         reader.next(); ++read)
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(reader.day(column), dayOf(reader.value(column)))
                << QString::fromUtf8(reader.utf8(column)).toStdString() << " in column " << column;
    // Every inserted row must have been read; otherwise an empty result would pass without a
    // single comparison.
    EXPECT_EQ(read, number);
}
