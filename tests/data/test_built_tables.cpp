// What the built tables accept and refuse: the keys, the empty text, the sizes, the counters,
// duplicates in the indexes that allow them, and the Turkish order of the smoking clinic.

#include "DataTestSupport.h"
#include "core/DatabaseHandles.h"
#include "data/DatabaseOpening.h"
#include "data/klasorleriolustur.h"
#include "platform/dao/DaoError.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace datatest;

namespace {

using Row = std::vector<std::pair<const char*, dao::Value>>;

// Adds the row through a table recordset of `db`; 0 when it was stored, else the engine's error.
int addRow(dao::Database& db, const char* table, const Row& row)
{
    try {
        dao::Recordset rs = db.OpenRecordset(QString::fromUtf8(table));
        rs.AddNew();
        for (const auto& [field, value] : row)
            rs.SetField(QString::fromUtf8(field), value);
        rs.Update();
        return 0;
    } catch (const dao::DaoError& error) {
        return error.number();
    }
}

enum class Db { Personal, Corvane, Smoke };

dao::Database& handle(Db db)
{
    switch (db) {
    case Db::Personal:
        return dbPersonal;
    case Db::Corvane:
        return dbCorvane;
    case Db::Smoke:
        break;
    }
    return dbSmoke;
}

} // namespace

// Each case adds its rows in turn to freshly built tables: all but the last must be
// stored, and the last is stored (0) or refused with the given error.
TEST(BuiltTables, WhatEachTableAcceptsAndRefuses)
{
    const QString name41(41, u'a');
    const QString name25(25, u'ç');
    const struct {
        const char* what;
        Db db;
        const char* table;
        std::vector<Row> rows;
        int lastResult;
    } cases[] = {
        {"card without a name", Db::Personal, "IDCard", {{{"Notes", "x"}}}, dao::errNullInPrimaryKey},
        {"card with an empty name", Db::Personal, "IDCard", {{{"Name", ""}}}, dao::errZeroLength},
        {"second card of the same name in other letters",
         Db::Personal,
         "IDCard",
         {{{"Name", "Işıl Çağ"}}, {{"Name", "IŞIL ÇAĞ"}}},
         dao::errDuplicateKey},
        {"card with empty texts", Db::Personal, "IDCard", {{{"Name", "Ali"}, {"Key", ""}, {"Photo", ""}}}, 0},
        {"value list entry in other letters",
         Db::Personal,
         "Profession",
         {{{"Profession", "Öğretmen"}}, {{"Profession", "ÖĞRETMEN"}}},
         dao::errDuplicateKey},
        {"two payers of one name",
         Db::Personal,
         "Financier",
         {{{"financier", "SGK"}}, {{"financier", "SGK"}}},
         0},
        {"payer with an empty name", Db::Personal, "Financier", {{{"financier", ""}}}, dao::errZeroLength},
        {"two identical appointments",
         Db::Personal,
         "Appointment",
         {{{"Name", "Ali"}, {"Time", "10:00"}}, {{"Name", "Ali"}, {"Time", "10:00"}}},
         0},
        {"account name of 25 characters", Db::Personal, "Account", {{{"name", name25}}}, 0},
        {"account name of 26 characters",
         Db::Personal,
         "Account",
         {{{"name", name25 + u'x'}}},
         dao::errFieldTooSmall},
        {"examination with only its number", Db::Corvane, "Physical Exam", {{{"Count", 1}}}, 0},
        {"second examination of the same number",
         Db::Corvane,
         "Physical Exam",
         {{{"Count", 1}}, {{"Count", 1}}},
         dao::errDuplicateKey},
        {"doctor's name of 41 characters",
         Db::Corvane,
         "Doctors",
         {{{"Doctor", name41}}},
         dao::errFieldTooSmall},
        {"empty texts in the main database", Db::Corvane, "Operation", {{{"Count", 1}, {"Name", ""}}}, 0},
        {"two smokers of one name", Db::Smoke, "Smoke", {{{"name", "Ali"}}, {{"name", "Ali"}}}, 0},
        {"two drugs of one name", Db::Smoke, "Drug", {{{"drug", "Bupropion"}}, {{"drug", "Bupropion"}}}, 0},
        {"smoker with an empty name", Db::Smoke, "Smoke", {{{"name", ""}}}, dao::errZeroLength},
        {"control visit with empty texts", Db::Smoke, "Smoke_Control", {{{"note", ""}, {"FVC", ""}}}, 0},
        {"calendar row with nothing set", Db::Smoke, "interval", {{}}, 0},
    };
    ASSERT_TRUE(veritabanlariniac());
    ASSERT_TRUE(sigaraveritabaniniac());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the empty tables: its rows are rolled back afterwards.
        dao::Database& db = handle(c.db);
        db.BeginTrans();
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const int result = addRow(db, c.table, c.rows[i]);
            EXPECT_EQ(result, i + 1 == c.rows.size() ? c.lastResult : 0) << "row " << i + 1;
        }
        db.Rollback();
    }
}

// The counters of a new file start at 1 and go on from there.
TEST(BuiltTables, CountersNumberNewRowsFromOne)
{
    ASSERT_TRUE(veritabanlariniac());
    ASSERT_TRUE(sigaraveritabaniniac());
    const struct {
        Db db;
        const char* table;
        const char* counter;
        const char* otherField;
    } cases[] = {
        {Db::Personal, "Account", "ac_num", "name"},
        {Db::Personal, "Financier", "finance_num", "financier"},
        {Db::Personal, "Invoice", "invoice_num", "document"},
        {Db::Corvane, "tblRem", "id", "subject"},
        {Db::Smoke, "Smoke", "sm_num", "name"},
        {Db::Smoke, "interval", "inter_num", "count"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        dao::Database& db = handle(c.db);
        for (int expected = 1; expected <= 2; ++expected) {
            ASSERT_EQ(addRow(db, c.table, {{c.otherField, dao::Value(QStringLiteral("7"))}}), 0);
            dao::Recordset highest =
                db.OpenRecordset(QStringLiteral("SELECT max(\"%1\") FROM \"%2\"")
                                     .arg(QString::fromLatin1(c.counter), QString::fromLatin1(c.table)),
                                 {});
            EXPECT_EQ(highest.Fields(0).toLongLong(), expected);
        }
    }
}

// Smokers' names in the index "PrimaryKey1" follow the Turkish alphabet: ş after s and before
// t, the dotless ı before i.
TEST(BuiltTables, SmokersNamesFollowTheTurkishAlphabet)
{
    klasorleriolustur();
    ASSERT_TRUE(sigaraveritabaniniac());
    const QStringList sorted = {QStringLiteral("Hakan"), QStringLiteral("Ilgaz"), QStringLiteral("ırmak"),
                                QStringLiteral("İpek"),  QStringLiteral("iz"),    QStringLiteral("Sema"),
                                QStringLiteral("Süha"),  QStringLiteral("Şule"),  QStringLiteral("Tarık")};
    for (const QString& name :
         {sorted[7], sorted[3], sorted[8], sorted[0], sorted[5], sorted[2], sorted[6], sorted[1], sorted[4]})
        ASSERT_EQ(addRow(dbSmoke, "Smoke", {{"name", name}}), 0);

    rsSmoke.setIndex(QStringLiteral("PrimaryKey1"));
    QStringList walked;
    for (rsSmoke.MoveFirst(); !rsSmoke.AtEOF(); rsSmoke.MoveNext())
        walked << rsSmoke.Fields(QStringLiteral("name")).toString();
    EXPECT_EQ(walked, sorted);
}
