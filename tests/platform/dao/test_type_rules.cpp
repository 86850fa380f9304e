#include "DaoTestSupport.h"

#include <limits>
#include <sqlite3.h>

using namespace dao;
using daotest::caseName;
using daotest::databasePath;
using daotest::errorOf;

namespace {

// One field of each type beside a row number.
struct TypedField {
    const char* name;
    DataType type;
};

const TypedField typedFields[] = {
    {"T", DataType::Text},     {"M", DataType::Memo},   {"LB", DataType::LongBinary},
    {"Bo", DataType::Boolean}, {"By", DataType::Byte},  {"I", DataType::Integer},
    {"L", DataType::Long},     {"S", DataType::Single}, {"D", DataType::Double},
    {"C", DataType::Currency}, {"Da", DataType::Date},
};

Database typedDatabase()
{
    Database db = CreateDatabase(databasePath(), CollatingOrder::General);
    TableDef def(QStringLiteral("Typed"));
    def.CreateField(QStringLiteral("Row"), DataType::Long);
    for (const auto& f : typedFields)
        def.CreateField(QString::fromLatin1(f.name), f.type, 20);
    def.CreateIndex(QStringLiteral("PrimaryKey"), {QStringLiteral("Row")}, true, true);
    db.AppendTableDef(def);
    return db;
}

// Every row of the table read through a table recordset, field by field: the rows that a
// statement let in must all be readable.
int readableRows(Database& db)
{
    Recordset rs = db.OpenRecordset(QStringLiteral("Typed"));
    int rows = 0;
    for (; !rs.AtEOF(); rs.MoveNext(), ++rows)
        for (int i = 0; i < rs.FieldCount(); ++i)
            rs.Fields(i);
    return rows;
}

} // namespace

// --- Long binary fields hold the empty text ------------------------------------------------

struct ZeroLengthCase {
    const char* name;
    DataType type;
    bool allowZeroLength;
    bool refused;
};

class EmptyText : public testing::TestWithParam<ZeroLengthCase> {};

TEST_P(EmptyText, IsRefusedOnlyWhereTheFieldsRuleSays)
{
    const ZeroLengthCase& c = GetParam();
    Database db = CreateDatabase(databasePath(), CollatingOrder::General);
    TableDef def(QStringLiteral("Exam"));
    def.CreateField(QStringLiteral("Row"), DataType::Long);
    def.CreateField(QStringLiteral("Value"), c.type, 50).AllowZeroLength = c.allowZeroLength;
    db.AppendTableDef(def);
    Recordset rs = db.OpenRecordset(QStringLiteral("Exam"));

    rs.AddNew();
    rs.SetField(QStringLiteral("Row"), 1);
    rs.SetField(QStringLiteral("Value"), QStringLiteral(""));
    EXPECT_EQ(errorOf([&] { rs.Update(); }), c.refused ? errZeroLength : 0);
    if (rs.EditMode() != EditMode::None)
        rs.CancelUpdate();
    EXPECT_EQ(errorOf([&] {
                  db.Execute(QStringLiteral("INSERT INTO Exam (Row, Value) VALUES (?, ?)"),
                             {Value(2), Value(QStringLiteral(""))});
              }),
              c.refused ? errZeroLength : 0);

    Recordset saved = db.OpenRecordset(QStringLiteral("SELECT Value FROM Exam ORDER BY Row"), {});
    ASSERT_EQ(saved.RecordCount(), c.refused ? 0 : 2);
    for (; !saved.AtEOF(); saved.MoveNext())
        EXPECT_EQ(saved.Fields(0), Value(QStringLiteral(""))); // the empty text, not Null
}

INSTANTIATE_TEST_SUITE_P(Fields, EmptyText,
                         testing::Values(ZeroLengthCase{"LongBinary", DataType::LongBinary, false, false},
                                         ZeroLengthCase{"LongBinaryAllowingIt", DataType::LongBinary, true,
                                                        false},
                                         ZeroLengthCase{"Memo", DataType::Memo, false, true},
                                         ZeroLengthCase{"MemoAllowingIt", DataType::Memo, true, false},
                                         ZeroLengthCase{"Text", DataType::Text, false, true},
                                         ZeroLengthCase{"TextAllowingIt", DataType::Text, true, false}),
                         caseName<ZeroLengthCase>);

// --- Dates outside the years 100 to 9999 ---------------------------------------------------

struct OutOfRangeDate {
    const char* name;
    Value value;
};

class DateOutOfRange : public testing::TestWithParam<OutOfRangeDate> {};

TEST_P(DateOutOfRange, IsRefusedEverywhereInsteadOfStoredAsAnotherDate)
{
    const Value& value = GetParam().value;
    Database db = typedDatabase();
    Recordset rs = db.OpenRecordset(QStringLiteral("Typed"));
    rs.AddNew();
    rs.SetField(QStringLiteral("Row"), 1);
    EXPECT_EQ(errorOf([&] { rs.SetField(QStringLiteral("Da"), value); }), errConversion);
    rs.CancelUpdate();
    EXPECT_EQ(
        errorOf([&] { db.Execute(QStringLiteral("INSERT INTO Typed (Row, Da) VALUES (2, ?)"), {value}); }),
        errConversion);
    TableDef byDate(QStringLiteral("Visits"));
    byDate.CreateField(QStringLiteral("Date"), DataType::Date);
    byDate.CreateIndex(QStringLiteral("PrimaryKey"), {QStringLiteral("Date")});
    db.AppendTableDef(byDate);
    Recordset visits = db.OpenRecordset(QStringLiteral("Visits"));
    visits.setIndex(QStringLiteral("PrimaryKey"));
    EXPECT_EQ(errorOf([&] { visits.Seek(QStringLiteral(">="), value); }), errCriteriaMismatch);
    EXPECT_EQ(readableRows(db), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DateOutOfRange,
    testing::Values(OutOfRangeDate{"Year10000", Value(QDate(10000, 1, 1))},
                    OutOfRangeDate{"Year12345", Value(QDateTime(QDate(12345, 6, 7), QTime(8, 9)))},
                    OutOfRangeDate{"Year99", Value(QDate(99, 12, 31))},
                    OutOfRangeDate{"YearBeforeOurEra", Value(QDate(-5, 3, 1))},
                    OutOfRangeDate{"DaySerial1e10", Value(1e10)},
                    OutOfRangeDate{"DaySerial1e20", Value(1e20)},
                    OutOfRangeDate{"DaySerialBeforeYear100", Value(-657435.0)},
                    OutOfRangeDate{"TextOfYear10000", Value(QStringLiteral("10000-01-01"))}),
    caseName<OutOfRangeDate>);

TEST(DateRange, TheFirstAndLastDayAreKept)
{
    Database db = typedDatabase();
    Recordset rs = db.OpenRecordset(QStringLiteral("Typed"));
    const QDateTime first(QDate(100, 1, 1), QTime(0, 0)), last(QDate(9999, 12, 31), QTime(23, 59, 59, 999));
    rs.AddNew();
    rs.SetField(QStringLiteral("Row"), 1);
    rs.SetField(QStringLiteral("Da"), Value(first));
    rs.Update();
    db.Execute(QStringLiteral("INSERT INTO Typed (Row, Da) VALUES (2, ?)"), {Value(last)});
    Recordset dates = db.OpenRecordset(QStringLiteral("SELECT Da FROM Typed ORDER BY Da"), {});
    EXPECT_EQ(dates.Fields(0).toDateTime(), first);
    dates.MoveNext();
    EXPECT_EQ(dates.Fields(0).toDateTime(), last);
}

TEST(DateRange, DaySerialsBeyondTheDatesAreRefusedWithoutOverflow)
{
    const double refused[] = {1e10,
                              1e20,
                              -1e20,
                              1e300,
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(),
                              2958466.0,  // 1 January 10000
                              -657435.0}; // 31 December 99
    for (const double serial : refused) {
        EXPECT_EQ(errorOf([&] { Value::fromDaySerial(serial); }), errConversion) << serial;
        EXPECT_FALSE(Value(serial).toDateTime().isValid()) << serial;
    }
    EXPECT_EQ(Value::fromDaySerial(2958465.5).toDateTime(), QDateTime(QDate(9999, 12, 31), QTime(12, 0)));
    EXPECT_EQ(Value::fromDaySerial(-657434.0).toDateTime(), QDateTime(QDate(100, 1, 1), QTime(0, 0)));
}

// --- The type rules hold for SQL statements ------------------------------------------------

struct StatementCase {
    const char* name;
    const char* field;
    Value value;
    int error;      // 0 when the value is let in
    Value readBack; // what the field then holds
};

class StatementValue : public testing::TestWithParam<StatementCase> {};

TEST_P(StatementValue, MeetsTheFieldsTypeRule)
{
    const StatementCase& c = GetParam();
    Database db = typedDatabase();
    const QString field = QString::fromLatin1(c.field);
    EXPECT_EQ(errorOf([&] {
                  db.Execute(QStringLiteral("INSERT INTO Typed (Row, \"%1\") VALUES (1, ?)").arg(field),
                             {c.value});
              }),
              c.error);
    // Written as a literal in the statement's text, the value meets the same rule.
    if (c.value.isText()) {
        const QString literal = c.value.toString().replace(QLatin1Char('\''), QStringLiteral("''"));
        EXPECT_EQ(
            errorOf([&] {
                db.Execute(
                    QStringLiteral("INSERT INTO Typed (Row, \"%1\") VALUES (2, '%2')").arg(field, literal));
            }),
            c.error);
    }
    // Whatever was let in reads back through a table recordset.
    EXPECT_EQ(readableRows(db), c.error ? 0 : (c.value.isText() ? 2 : 1));
    if (!c.error) {
        Recordset rs = db.OpenRecordset(QStringLiteral("Typed"));
        EXPECT_EQ(rs.Fields(field), c.readBack);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Refused, StatementValue,
    testing::Values(
        StatementCase{"TextIntoDouble", "D", Value(QStringLiteral("abc")), errConversion, Value()},
        StatementCase{"HugeIntoSingle", "S", Value(1e39), errNumericOverflow, Value()},
        StatementCase{"HugeIntoCurrency", "C", Value(1e300), errNumericOverflow, Value()},
        StatementCase{"TextIntoCurrency", "C", Value(QStringLiteral("abc")), errConversion, Value()},
        StatementCase{"FractionIntoCurrency", "C", Value(0.5), errConversion, Value()},
        StatementCase{"ImpossibleDate", "Da", Value(QStringLiteral("31/02/2020")), errConversion, Value()},
        StatementCase{"February30", "Da", Value(QStringLiteral("2020-02-30 00:00:00")), errConversion,
                      Value()},
        StatementCase{"Hour24", "Da", Value(QStringLiteral("2020-02-28 24:00:00")), errConversion, Value()},
        StatementCase{"NumberIntoDate", "Da", Value(45000.5), errConversion, Value()},
        StatementCase{"TextIntoLong", "L", Value(QStringLiteral("abc")), errConversion, Value()},
        StatementCase{"FractionIntoLong", "L", Value(2.5), errConversion, Value()},
        StatementCase{"HugeIntoLong", "L", Value(1e12), errNumericOverflow, Value()},
        StatementCase{"TextIntoByte", "By", Value(QStringLiteral("x")), errConversion, Value()},
        StatementCase{"BeyondInteger", "I", Value(40000), errNumericOverflow, Value()},
        StatementCase{"TextIntoBoolean", "Bo", Value(QStringLiteral("soon")), errConversion, Value()}),
    caseName<StatementCase>);

INSTANTIATE_TEST_SUITE_P(
    LetIn, StatementValue,
    testing::Values(
        StatementCase{"NumberTextIntoDouble", "D", Value(QStringLiteral("1.5")), 0, Value(1.5)},
        StatementCase{"WholeNumberIntoDouble", "D", Value(3), 0, Value(3.0)},
        StatementCase{"TenThousandthsIntoCurrency", "C", Value(125000), 0, Value::currency(125000)},
        StatementCase{"WholeRealIntoLong", "L", Value(7.0), 0, Value(7)},
        StatementCase{"DateText", "Da", Value(QStringLiteral("2020-02-29 10:00:00")), 0,
                      Value(QDateTime(QDate(2020, 2, 29), QTime(10, 0)))},
        StatementCase{"DateWithMilliseconds", "Da", Value(QStringLiteral("2020-02-29 10:00:00.250")), 0,
                      Value(QDateTime(QDate(2020, 2, 29), QTime(10, 0, 0, 250)))},
        StatementCase{"NumberIntoText", "T", Value(12), 0, Value(QStringLiteral("12"))}),
    caseName<StatementCase>);

// The rules live in the file: a program that opens it with SQLite alone meets them too.
TEST(TypeRules, HoldForAnotherProgramOnTheFile)
{
    const QString path = databasePath();
    typedDatabase().Close();
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_extended_result_codes(raw, 1);
    // The other program knows the text columns' collation by name, as it must to use the file.
    sqlite3_create_collation(raw, "JET", SQLITE_UTF8, nullptr, daotest::compareBytes);
    const auto run = [&](const char* sql) { return sqlite3_exec(raw, sql, nullptr, nullptr, nullptr); };
    EXPECT_EQ(run("INSERT INTO Typed (Row, D) VALUES (1, 'abc')"), SQLITE_CONSTRAINT_CHECK);
    EXPECT_EQ(run("INSERT INTO Typed (Row, Da) VALUES (1, '10000-01-01 00:00:00')"), SQLITE_CONSTRAINT_CHECK);
    EXPECT_EQ(run("INSERT INTO Typed (Row, LB) VALUES (1, '')"), SQLITE_OK);
    sqlite3_close_v2(raw);
    Database db = OpenDatabase(path);
    EXPECT_EQ(readableRows(db), 1);
}
