/*
 * Checks that values keep their type and exact content through a database and that conversions
 * between types follow fixed rules. Rows go in through a recordset and come back through the
 * recordset, through SQL or through an index walk, and are compared with the values first given.
 * The remaining checks call the value conversions directly, without a table. The table of sample
 * values feeds both the round trip and the refusal of non-finite numbers, so a type added there
 * joins both.
 */
#include "DaoTestSupport.h"
#include "platform/dao/ValueDay.h"

#include <limits>

using namespace dao;
using daotest::databasePath;

namespace {

struct TypeCase {
    // Serves both as the column name and as the label printed when an expectation fails, so it
    // must be unique within the table.
    const char* field;
    DataType type;
    Value value; // a non-Null value of the type
};

// Builds the list afresh on each call. A type added here becomes a column in the round trip and,
// unless it is textual or Boolean, in the non-finite test as well.
std::vector<TypeCase> everyType()
{
    // Several values sit where a narrower or rounding store would show: 200 does not fit a signed
    // byte, -32768 and 2147483647 are the ends of the 16-bit and 32-bit ranges, 5000 characters
    // exceed the 255 passed as field size, and 0.1 + 0.2 differs from 0.3 in its last bits.
    return {
        {"T", DataType::Text, Value(QStringLiteral("Çiğdem"))},
        {"M", DataType::Memo, Value(QString(5000, QLatin1Char('m')))},
        {"LB", DataType::LongBinary, Value(QStringLiteral("12;15;18;"))},
        {"Bo", DataType::Boolean, Value(true)},
        {"By", DataType::Byte, Value::byte(200)},
        {"I", DataType::Integer, Value::integer(-32768)},
        {"L", DataType::Long, Value(qint64(2147483647))},
        {"S", DataType::Single, Value::single(1.5f)},
        {"D", DataType::Double, Value(0.1 + 0.2)},
        {"C", DataType::Currency, Value::currency(123456789)}, // 12345.6789 exactly
        {"Da", DataType::Date, Value(QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10)))},
    };
}

} // namespace

TEST(Values, NullEmptyTextAndEveryTypeStayApartAfterReopening)
{
    const QString path = databasePath();
    const auto types = everyType();
    {
        // The inner scope destroys the recordset and the database before the file is opened again,
        // so the later reads cannot be answered from objects that did the writing.
        Database db = CreateDatabase(path, CollatingOrder::General);
        TableDef def(QStringLiteral("Every"));
        def.CreateField(QStringLiteral("Row"), DataType::Long);
        // The size 255 is passed for each type. AllowZeroLength is set because row 2 stores empty
        // text in the textual columns.
        for (const auto& t : types)
            def.CreateField(QString::fromLatin1(t.field), t.type, 255).AllowZeroLength = true;
        def.CreateIndex(QStringLiteral("PrimaryKey"), {QStringLiteral("Row")}, true, true);
        db.AppendTableDef(def);
        Recordset rs = db.OpenRecordset(QStringLiteral("Every"));
        // Row 1 holds the sample values, row 2 empty text where the type is textual, and row 3
        // nothing but its number. In row 2 the other types stay unset as well and therefore read
        // as Null.
        for (int row = 1; row <= 3; ++row) {
            rs.AddNew();
            rs.SetField(QStringLiteral("Row"), row);
            for (const auto& t : types) {
                if (row == 1)
                    rs.SetField(QString::fromLatin1(t.field), t.value);
                else if (row == 2 && isTextual(t.type))
                    rs.SetField(QString::fromLatin1(t.field), QStringLiteral(""));
                // row 3 leaves every field unset: Null
            }
            rs.Update();
        }
    }
    Database db = OpenDatabase(path);
    Recordset rs = db.OpenRecordset(QStringLiteral("Every"));
    rs.setIndex(QStringLiteral("PrimaryKey"));
    for (const auto& t : types) {
        const QString field = QString::fromLatin1(t.field);
        rs.Seek(QStringLiteral("="), Value(1));
        // The comparison is between whole values, not their texts, so a value that came back with
        // the right digits but another type should not slip through.
        EXPECT_EQ(rs.Fields(field), t.value) << t.field;
        rs.Seek(QStringLiteral("="), Value(2));
        if (isTextual(t.type)) {
            EXPECT_EQ(rs.Fields(field), Value(QStringLiteral(""))) << t.field;
            EXPECT_FALSE(rs.Fields(field).isNull()) << t.field;
        }
        rs.Seek(QStringLiteral("="), Value(3));
        EXPECT_TRUE(rs.Fields(field).isNull()) << t.field;
        EXPECT_NE(rs.Fields(field), Value(QStringLiteral(""))) << t.field;

        // SQL sees the same values, with their types.
        Recordset query =
            db.OpenRecordset(QStringLiteral("SELECT \"%1\" FROM Every ORDER BY Row").arg(field), {});
        // A freshly opened query already stands on its first row, so row 1 is read without a move.
        // ORDER BY Row makes the two MoveNext calls land on rows 2 and 3.
        EXPECT_EQ(query.Fields(0), t.value) << t.field;
        query.MoveNext();
        // In row 2 a textual column holds empty text, which is not Null, while every other column
        // was left unset and is Null.
        EXPECT_EQ(query.Fields(0).isNull(), !isTextual(t.type)) << t.field;
        query.MoveNext();
        EXPECT_TRUE(query.Fields(0).isNull()) << t.field;
    }
}

TEST(Values, DatesSortAndCompareInTimeOrder)
{
    Database db = CreateDatabase(databasePath(), CollatingOrder::General);
    TableDef def(QStringLiteral("Visits"));
    def.CreateField(QStringLiteral("Date"), DataType::Date);
    def.CreateIndex(QStringLiteral("PrimaryKey"), {QStringLiteral("Date")});
    db.AppendTableDef(def);
    // Given out of order on purpose. The list mixes years far apart, a date before the day
    // serial's zero, and two moments half a second apart, so an order based on text or whole
    // seconds could go wrong.
    const QDateTime moments[] = {
        QDateTime(QDate(2024, 1, 5), QTime(9, 0)),         QDateTime(QDate(1899, 12, 29), QTime(6, 0)),
        QDateTime(QDate(2024, 1, 5), QTime(0, 0)),         QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)),
        QDateTime(QDate(2024, 1, 5), QTime(9, 0, 0, 500)), QDateTime(QDate(100, 1, 1), QTime(0, 0)),
    };
    Recordset rs = db.OpenRecordset(QStringLiteral("Visits"));
    for (const QDateTime& moment : moments)
        daotest::addRow(rs, QStringLiteral("Date"), Value(moment));
    rs.setIndex(QStringLiteral("PrimaryKey"));
    // QDateTime's own ordering gives the expected sequence, against which the index walk is
    // compared.
    std::vector<QDateTime> sorted(std::begin(moments), std::end(moments));
    std::sort(sorted.begin(), sorted.end());
    std::vector<QDateTime> walked;
    for (rs.MoveFirst(); !rs.AtEOF(); rs.MoveNext())
        walked.push_back(rs.Fields(QStringLiteral("Date")).toDateTime());
    EXPECT_EQ(walked, sorted);

    Recordset day =
        db.OpenRecordset(QStringLiteral("SELECT count(*) AS n FROM Visits WHERE Date >= ? AND Date < ?"),
                         {Value(QDate(2024, 1, 5)), Value(QDate(2024, 1, 6))});
    // The range includes its start and excludes its end, so midnight, 9:00 and 9:00:00.500 on 5
    // January all count, which makes 3.
    EXPECT_EQ(day.Fields(QStringLiteral("n")).toInt(), 3);
    // The day serial counted from 30 December 1899 converts both ways.
    EXPECT_EQ(Value(QDate(1899, 12, 30)).toDaySerial(), 0.0);
    // The whole part counts days and the fraction is the time of day: 45296 is 5 January 2024 and
    // 0.375 of 24 hours is 9:00. Below zero the fraction still runs forward from midnight, so
    // -1.25 is day -1, 29 December 1899, plus a quarter day, 6:00.
    EXPECT_EQ(Value::fromDaySerial(45296.375).toDateTime(), QDateTime(QDate(2024, 1, 5), QTime(9, 0)));
    EXPECT_EQ(Value::fromDaySerial(-1.25).toDateTime(), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
}

TEST(Values, ConversionsOnAssignment)
{
    // Currency is held as a whole number of ten-thousandths, so 12.34 becomes 123400 and 0.1
    // becomes 1000. Spaces around a number in text are ignored, true becomes -1 as a number, and
    // Null stays Null instead of turning into 0.
    const struct {
        Value given;
        DataType type;
        Value expected;
    } cases[] = {
        {Value(QStringLiteral("42")), DataType::Long, Value(42)},
        {Value(QStringLiteral(" 7 ")), DataType::Integer, Value::integer(7)},
        {Value(2.5), DataType::Long, Value(2)}, // halves go to the even number
        {Value(3.5), DataType::Long, Value(4)},
        {Value(true), DataType::Integer, Value::integer(-1)},
        {Value(12), DataType::Text, Value(QStringLiteral("12"))},
        {Value(QStringLiteral("12.34")), DataType::Currency, Value::currency(123400)},
        {Value(0.1), DataType::Currency, Value::currency(1000)},
        {Value(QStringLiteral("2024-03-01")), DataType::Date, Value(QDate(2024, 3, 1))},
        {Value(QStringLiteral("yes")), DataType::Boolean, Value(true)},
        {Value(0), DataType::Boolean, Value(false)},
        {Value(), DataType::Long, Value()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(convertForField(c.given, c.type), c.expected) << c.given.toString().toStdString();
    // The text form drops trailing zeros: -5000 ten-thousandths read as -0.5, not -0.5000.
    EXPECT_EQ(Value::currency(123456789).toString(), QStringLiteral("12345.6789"));
    EXPECT_EQ(Value::currency(-5000).toString(), QStringLiteral("-0.5"));
}

TEST(Values, NumbersThatAreNotFiniteAreRefusedNotStoredAsNull)
{
    Database db = CreateDatabase(databasePath(), CollatingOrder::General);
    TableDef def(QStringLiteral("Measures"));
    def.CreateField(QStringLiteral("Row"), DataType::Long);
    for (const auto& t : everyType())
        if (!isTextual(t.type) && t.type != DataType::Boolean)
            def.CreateField(QString::fromLatin1(t.field), t.type);
    db.AppendTableDef(def);
    Recordset rs = db.OpenRecordset(QStringLiteral("Measures"));
    // SQLite turns a NaN bound as a number into NULL, so without a check at assignment the value
    // would vanish silently.
    for (const double number :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        for (const auto& t : everyType()) {
            if (isTextual(t.type) || t.type == DataType::Boolean)
                continue;
            rs.AddNew();
            rs.SetField(QStringLiteral("Row"), 1);
            // The error has to come from SetField itself, before Update has a chance to write the
            // row.
            EXPECT_EQ(daotest::errorOf([&] { rs.SetField(QString::fromLatin1(t.field), Value(number)); }),
                      errNumericOverflow)
                << t.field << " " << number;
            // Ends the pending addition so that the next type starts from a clean AddNew and no
            // row is ever written, which the final count of 0 confirms.
            rs.CancelUpdate();
        }
    }
    EXPECT_EQ(rs.RecordCount(), 0);
}

// The day of a value and a date's text, worked out without the local time zone, read as the
// value's date and time read them: for dates on either side of day 0 and of the serial's zero,
// with and without a time of day, and for values of other kinds.
TEST(Values, TheDayAndTheTextOfADateAgreeWithItsDateAndTime)
{
    // 2:30 on 26 March 2023 falls in the hour Central European clocks skip, where a local-time
    // conversion could shift it. The texts include a day that does not exist, hour 24, a T
    // separator, a one-digit month and year 0, which QDate does not have.
    const Value values[] = {
        Value(QDate(2024, 1, 5)),
        Value(QDateTime(QDate(2024, 1, 5), QTime(23, 59, 59, 999))),
        Value(QDateTime(QDate(1899, 12, 29), QTime(6, 0))),
        Value(QDate(100, 1, 1)),
        Value(QDateTime(QDate(9999, 12, 31), QTime(12, 30, 15))),
        Value(QDateTime(QDate(2023, 3, 26), QTime(2, 30))),
        Value::fromDaySerial(-1.25),
        Value(QStringLiteral("2024-02-29 10:00:00")),
        Value(QStringLiteral("2024-02-29")),
        Value(QStringLiteral(" 2023-03-26 02:30:00 ")),
        Value(QStringLiteral("2024-02-30 10:00:00")),
        Value(QStringLiteral("2024-12-31 24:00:00")),
        Value(QStringLiteral("2024-12-31T23:59:59")),
        Value(QStringLiteral("2024-1-05 10:00:00")),
        Value(QStringLiteral("0000-01-01")),
        Value(45296.375),
        Value(),
    };
    for (const Value& value : values) {
        SCOPED_TRACE(value.toString().toStdString());
        // Where no date can be read, both sides must give an invalid date, and two invalid dates
        // compare equal.
        EXPECT_EQ(dao::dayOf(value), value.toDateTime().date());
        // Only date values have this text form: midnight prints the date alone, and milliseconds
        // are cut off, so 23:59:59.999 prints as 23:59:59.
        if (value.kind() == Value::Kind::Date) {
            const QDateTime moment = value.toDateTime();
            EXPECT_EQ(value.toString(), moment.time() == QTime(0, 0)
                                            ? moment.date().toString(Qt::ISODate)
                                            : moment.date().toString(Qt::ISODate) + QLatin1Char(' ') +
                                                  moment.time().toString(QStringLiteral("HH:mm:ss")));
        }
    }
}
