#include "DaoTestSupport.h"

#include <limits>

using namespace dao;
using daotest::databasePath;
using daotest::errorOf;

namespace {

// A card table like the person table: a unique name and a few rule-bearing fields.
class Refusals : public testing::Test {
protected:
    void SetUp() override
    {
        db = CreateDatabase(databasePath(), CollatingOrder::General);
        TableDef def(QStringLiteral("IDCard"));
        def.CreateField(QStringLiteral("Key"), DataType::Text, 2).AllowZeroLength = true;
        def.CreateField(QStringLiteral("Name"), DataType::Text, 10);
        def.CreateField(QStringLiteral("Required"), DataType::Long).Required = true;
        def.CreateField(QStringLiteral("Age"), DataType::Byte);
        def.CreateField(QStringLiteral("Small"), DataType::Integer);
        def.CreateField(QStringLiteral("Born"), DataType::Date);
        def.CreateField(QStringLiteral("Counter"), DataType::Long).Attributes = dbAutoIncrField;
        def.CreateIndex(QStringLiteral("PrimaryKey"), {QStringLiteral("Name")}, true, true);
        db.AppendTableDef(def);
        rs = db.OpenRecordset(QStringLiteral("IDCard"));
        rs.setIndex(QStringLiteral("PrimaryKey"));
        rs.AddNew();
        rs.SetField(QStringLiteral("Name"), QStringLiteral("Ali"));
        rs.SetField(QStringLiteral("Required"), 1);
        rs.Update();
    }

    Database db;
    Recordset rs;
};

} // namespace

TEST_F(Refusals, EachRefusalCarriesItsErrorNumberAndWritesNothing)
{
    const auto addCard = [&](const Value& name, const Value& required, std::function<void()> more = {}) {
        rs.AddNew();
        rs.SetField(QStringLiteral("Name"), name);
        rs.SetField(QStringLiteral("Required"), required);
        if (more)
            more();
        rs.Update();
    };
    const struct {
        const char* what;
        std::function<void()> action;
        int number;
    } cases[] = {
        {"duplicate key, other letter case", [&] { addCard(QStringLiteral("ALİ"), 1); }, errDuplicateKey},
        {"duplicate key, same text", [&] { addCard(QStringLiteral("Ali"), 1); }, errDuplicateKey},
        {"text longer than its field", [&] { addCard(QStringLiteral("Abcdefghijk"), 1); }, errFieldTooSmall},
        {"empty text where not allowed", [&] { addCard(QStringLiteral(""), 1); }, errZeroLength},
        {"Null where required", [&] { addCard(QStringLiteral("Veli"), Value()); }, errRequiredIsNull},
        {"Null in the primary key", [&] { addCard(Value(), 1); }, errNullInPrimaryKey},
        {"byte out of range",
         [&] { addCard(QStringLiteral("Veli"), 1, [&] { rs.SetField(QStringLiteral("Age"), 300); }); },
         errNumericOverflow},
        {"integer out of range",
         [&] { addCard(QStringLiteral("Veli"), 1, [&] { rs.SetField(QStringLiteral("Small"), 40000); }); },
         errNumericOverflow},
        {"text that is no number into a number",
         [&] {
             addCard(QStringLiteral("Veli"), 1,
                     [&] { rs.SetField(QStringLiteral("Age"), QStringLiteral("abc")); });
         },
         errConversion},
        {"text that is no date into a date",
         [&] {
             addCard(QStringLiteral("Veli"), 1,
                     [&] { rs.SetField(QStringLiteral("Born"), QStringLiteral("soon")); });
         },
         errConversion},
        {"SQL parameter that is no finite number",
         [&] {
             db.Execute(QStringLiteral("UPDATE IDCard SET Required = ?"),
                        {Value(std::numeric_limits<double>::quiet_NaN())});
         },
         errNumericOverflow},
        {"writing the counter",
         [&] { addCard(QStringLiteral("Veli"), 1, [&] { rs.SetField(QStringLiteral("Counter"), 5); }); },
         errFieldNotUpdatable},
        {"no such field", [&] { rs.Fields(QStringLiteral("Nmae")); }, errFieldNotFound},
        {"no field at that position", [&] { rs.Fields(7); }, errFieldNotFound},
        {"no such index", [&] { rs.setIndex(QStringLiteral("PrimaryKey9")); }, errIndexNotFound},
        {"no such table", [&] { db.OpenRecordset(QStringLiteral("IDCards")); }, errTableNotFound},
        {"no such table in SQL", [&] { db.Execute(QStringLiteral("DELETE FROM IDCards")); },
         errTableNotFound},
        {"update without AddNew or Edit", [&] { rs.Update(); }, errUpdateWithoutEdit},
        {"field written without AddNew or Edit",
         [&] { rs.SetField(QStringLiteral("Name"), QStringLiteral("X")); }, errUpdateWithoutEdit},
        {"two statements at once",
         [&] { db.Execute(QStringLiteral("DELETE FROM IDCard; DELETE FROM IDCard")); },
         errSqlTrailingCharacters},
        {"SQL breaking a rule",
         [&] {
             db.Execute(QStringLiteral("UPDATE IDCard SET Name = ?"), {Value(QStringLiteral("Abcdefghijk"))});
         },
         errFieldTooSmall},
        {"SQL duplicate",
         [&] { db.Execute(QStringLiteral("INSERT INTO IDCard (Name, Required) VALUES ('aLi', 2)")); },
         errDuplicateKey},
        {"SQL empty text", [&] { db.Execute(QStringLiteral("UPDATE IDCard SET Name = ''")); }, errZeroLength},
        {"missing parameter", [&] { db.Execute(QStringLiteral("DELETE FROM IDCard WHERE Name = ?")); },
         errTooFewParameters},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(errorOf(c.action), c.number) << c.what;
        if (rs.EditMode() != EditMode::None)
            rs.CancelUpdate();
        // Nothing was half-written: the one card is still there, unchanged.
        Recordset check = db.OpenRecordset(QStringLiteral("SELECT Name, Required FROM IDCard"), {});
        ASSERT_EQ(check.RecordCount(), 1) << c.what;
        EXPECT_EQ(check.Fields(QStringLiteral("Name")).toString(), QStringLiteral("Ali")) << c.what;
    }
}

TEST_F(Refusals, NoCurrentRecord)
{
    const struct {
        const char* what;
        std::function<void()> action;
        int number;
    } cases[] = {
        {"seek miss then read",
         [&] {
             rs.Seek(QStringLiteral("="), Value(QStringLiteral("Zeki")));
             rs.Fields(QStringLiteral("Name"));
         },
         errNoCurrentRecord},
        {"seek miss then edit",
         [&] {
             rs.Seek(QStringLiteral("="), Value(QStringLiteral("Zeki")));
             rs.Edit();
         },
         errNoCurrentRecord},
        {"past the end then read",
         [&] {
             rs.MoveLast();
             rs.MoveNext();
             rs.Fields(QStringLiteral("Name"));
         },
         errNoCurrentRecord},
        {"MoveNext at the end",
         [&] {
             rs.MoveLast();
             rs.MoveNext();
             rs.MoveNext();
         },
         errNoCurrentRecord},
        {"MovePrevious at the start",
         [&] {
             rs.MoveFirst();
             rs.MovePrevious();
             rs.MovePrevious();
         },
         errNoCurrentRecord},
        {"deleted row read",
         [&] {
             rs.MoveFirst();
             rs.Delete();
             rs.Fields(QStringLiteral("Name"));
         },
         errRecordDeleted},
        {"empty table MoveLast", [&] { rs.MoveLast(); }, errNoCurrentRecord},
        {"empty table MoveFirst", [&] { rs.MoveFirst(); }, errNoCurrentRecord},
        {"seek without an index",
         [&] {
             rs.setIndex(QString());
             rs.Seek(QStringLiteral("="), Value(1));
         },
         errNoCurrentIndex},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(c.action), c.number) << c.what;
    EXPECT_TRUE(rs.AtBOF());
    EXPECT_TRUE(rs.AtEOF());
}
