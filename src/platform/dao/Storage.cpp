/*
 * Turns a Value into the form SQLite keeps and a stored column back into a Value. Writing switches
 * on the value's kind and turns a result other than SQLITE_OK into the engine's error; reading
 * switches on the field type, which the caller passes or which is found from the column's
 * declaration. The declarations written for new tables and the prefixes that recognise them must
 * therefore stay in step. Dates pass through one fixed text layout both ways. The rest helps to
 * build SQL text: quoted names, literals and a field's default.
 */
#include "platform/dao/Storage.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/SqliteErrors.h"

#include <cmath>
#include <cstring>
#include <sqlite3.h>

namespace dao::storage {

namespace {

constexpr qint64 msPerDay = 86400000;

// Reads exactly `count` characters without looking for a terminator, so the caller checks the
// length first. "07" gives 7; a sign, space or letter gives -1, which no digits can give.
int digits(const char* text, int count)
{
    int number = 0;
    for (int i = 0; i < count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        number = number * 10 + (text[i] - '0');
    }
    return number;
}

} // namespace

QByteArray dateText(const Value& date)
{
    const qint64 raw = date.rawInteger();
    // The raw value counts milliseconds from Julian day 0, and the division rounds down for
    // negative counts too: raw -1 gives day -1 and ms 86399999, where plain division would give
    // day 0 and a negative time.
    const qint64 day = raw >= 0 ? raw / msPerDay : -((-raw + msPerDay - 1) / msPerDay);
    const qint64 ms = raw - day * msPerDay;
    int year = 0, month = 0, dayOfMonth = 0;
    QDate::fromJulianDay(day).getDate(&year, &month, &dayOfMonth);
    // Written by hand: this runs for every date bound or stored.
    char buffer[24];
    // Fills the digits from the right and pads with zeros: put(5, 7, 2) writes "07" at 5 and 6.
    // Digits beyond the width are dropped, so the year must fit four digits.
    const auto put = [&buffer](int at, int number, int digits) {
        for (int i = digits - 1; i >= 0; --i, number /= 10)
            buffer[at + i] = char('0' + number % 10);
    };
    const int hours = int(ms / 3600000), minutes = int(ms / 60000 % 60), seconds = int(ms / 1000 % 60),
              millis = int(ms % 1000);
    put(0, year, 4);
    buffer[4] = '-';
    put(5, month, 2);
    buffer[7] = '-';
    put(8, dayOfMonth, 2);
    buffer[10] = ' ';
    put(11, hours, 2);
    buffer[13] = ':';
    put(14, minutes, 2);
    buffer[16] = ':';
    put(17, seconds, 2);
    int length = 19;
    // Whole seconds get no fraction, so the text has 19 or 23 characters, the two lengths the
    // CHECK rule for date columns accepts.
    if (millis) {
        buffer[19] = '.';
        put(20, millis, 3);
        length = 23;
    }
    return QByteArray(buffer, length);
}

Value dateFromText(const char* text, int length)
{
    // The length is tested first because everything after it is read by position. The character at
    // 10 is not compared, so a "T" between date and time passes as well as a space.
    if (length >= 19 && text[4] == '-' && text[7] == '-' && text[13] == ':' && text[16] == ':') {
        const int year = digits(text, 4), month = digits(text + 5, 2), day = digits(text + 8, 2);
        const int hours = digits(text + 11, 2), minutes = digits(text + 14, 2),
                  seconds = digits(text + 17, 2);
        const int millis = length >= 23 && text[19] == '.' ? digits(text + 20, 3) : 0;
        const QDate date(year, month, day);
        // Rebuilds the raw value in 64-bit arithmetic: 13:05:00 adds 46800000 + 300000 = 47100000
        // to the milliseconds of the day's start.
        if (date.isValid() && hours >= 0 && minutes >= 0 && seconds >= 0 && millis >= 0)
            return Value::fromRaw(Value::Kind::Date, date.toJulianDay() * msPerDay + hours * 3600000LL +
                                                         minutes * 60000LL + seconds * 1000LL + millis);
    }
    // Anything else read from a date column (written by hand with SQL) is converted if it can be.
    const Value asText(QString::fromUtf8(text, length));
    const QDateTime moment = asText.toDateTime();
    // Text that is no date comes back as it stands, so a caller can get a Text value from a date
    // column.
    return moment.isValid() ? Value(moment) : asText;
}

namespace {

// Returns SQLite's result code for bind() to judge, but throws by itself for values that must not
// reach SQLite.
int bindValue(sqlite3_stmt* statement, int position, const Value& value)
{
    using Kind = Value::Kind;
    switch (value.kind()) {
    case Kind::Null:
        return sqlite3_bind_null(statement, position);
    case Kind::Text: {
        const QByteArray utf8 = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is gone when the function
        // returns. The 64-bit length lets an overlong text reach SQLite's own limit check uncut.
        return sqlite3_bind_text64(statement, position, utf8.constData(), sqlite3_uint64(utf8.size()),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    case Kind::Single:
    case Kind::Double:
        // SQLite binds a NaN as Null; no number that is not finite can be stored.
        if (!std::isfinite(value.rawReal()))
            raise(errNumericOverflow);
        return sqlite3_bind_double(statement, position, value.rawReal());
    case Kind::Date: {
        // The text form holds four-digit years only; other years would be written as another date.
        if (!value.isStorableDate())
            raise(errConversion);
        const QByteArray text = dateText(value);
        return sqlite3_bind_text(statement, position, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    default:
        // Currency goes in as its raw integer too: 1.5 is bound as 15000.
        return sqlite3_bind_int64(statement, position, value.rawInteger());
    }
}

} // namespace

void bind(sqlite3_stmt* statement, int position, const Value& value)
{
    // A value SQLite refuses (a text beyond its length limit) must not be written as Null.
    const int code = bindValue(statement, position, value);
    // The statement leads back to its connection, whose message failWith reads. A text over the
    // limit arrives as SQLITE_TOOBIG and is raised as errFieldTooSmall.
    if (code != SQLITE_OK)
        detail::failWith(sqlite3_db_handle(statement), code);
}

Value read(sqlite3_stmt* statement, int column, DataType type)
{
    // Asked before a value is fetched, since SQLite leaves the type undefined once a fetch has
    // converted the column.
    const int stored = sqlite3_column_type(statement, column);
    if (stored == SQLITE_NULL)
        return Value();
    switch (type) {
    case DataType::Text:
    case DataType::Memo:
    case DataType::LongBinary: {
        // The text is fetched before its byte count, so that the count belongs to the UTF-8 form.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return Value(QString::fromUtf8(text, sqlite3_column_bytes(statement, column)));
    }
    case DataType::Boolean:
        return Value(sqlite3_column_int64(statement, column) != 0);
    case DataType::Byte:
        return Value::byte(int(sqlite3_column_int64(statement, column)));
    case DataType::Integer:
        return Value::integer(int(sqlite3_column_int64(statement, column)));
    case DataType::Long:
        return Value(qint64(sqlite3_column_int64(statement, column)));
    case DataType::Currency:
        return Value::currency(sqlite3_column_int64(statement, column));
    case DataType::Single:
        return Value::single(float(sqlite3_column_double(statement, column)));
    case DataType::Double:
        return Value(sqlite3_column_double(statement, column));
    case DataType::Date: {
        if (stored == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return dateFromText(text, sqlite3_column_bytes(statement, column));
        }
        return Value::fromDaySerial(sqlite3_column_double(statement, column));
    }
    }
    return Value();
}

Value readDeclared(sqlite3_stmt* statement, int column)
{
    DataType type;
    // An expression such as count(*) has no declaration and gives a null pointer; its value is
    // then typed by the storage class of this row, which can differ from row to row.
    const char* declaration = sqlite3_column_decltype(statement, column);
    if (declaration && typeOfDeclaration(declaration, type))
        return read(statement, column, type);
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return Value(qint64(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(statement, column));
    case SQLITE_NULL:
        return Value();
    default:
        return read(statement, column, DataType::Memo);
    }
}

QByteArray declaredType(DataType type, int size)
{
    // Each declaration gives SQLite the right column affinity (TEXT for texts, INTEGER for whole
    // numbers, REAL for floats, NUMERIC otherwise) and is distinct, so a reader can tell the type.
    switch (type) {
    case DataType::Text:
        // SQLite does not enforce the size; the "size" CHECK does. JET is not a built-in
        // collation, so a connection must have it registered before it compares such a column.
        return "VARCHAR(" + QByteArray::number(size) + ") COLLATE JET";
    case DataType::Memo:
        return "MEMOTEXT COLLATE JET";
    case DataType::LongBinary:
        return "BINARYTEXT COLLATE JET";
    case DataType::Boolean:
        return "BOOLEAN";
    case DataType::Byte:
        return "TINYINT";
    case DataType::Integer:
        return "SMALLINT";
    case DataType::Long:
        return "INTEGER";
    case DataType::Currency:
        return "CURRENCY";
    case DataType::Single:
        return "FLOAT";
    case DataType::Double:
        return "DOUBLE";
    case DataType::Date:
        return "DATETIME";
    }
    return "BLOB";
}

bool typeOfDeclaration(const char* declaration, DataType& type)
{
    static const struct {
        const char* prefix;
        DataType type;
    } known[] = {
        {"VARCHAR", DataType::Text},          {"MEMOTEXT", DataType::Memo},
        {"BINARYTEXT", DataType::LongBinary}, {"BOOLEAN", DataType::Boolean},
        {"TINYINT", DataType::Byte},          {"SMALLINT", DataType::Integer},
        {"INTEGER", DataType::Long},          {"CURRENCY", DataType::Currency},
        {"FLOAT", DataType::Single},          {"DOUBLE", DataType::Double},
        {"DATETIME", DataType::Date},
    };
    // Prefixes are compared because a size may follow, as in "VARCHAR(50)". No prefix begins
    // another, so their order is free.
    for (const auto& entry : known)
        if (std::strncmp(declaration, entry.prefix, std::strlen(entry.prefix)) == 0) {
            type = entry.type;
            return true;
        }
    return false;
}

QByteArray quoted(const QString& identifier)
{
    QByteArray utf8 = identifier.toUtf8();
    // A quote inside the name is doubled, so a"b becomes "a""b" and stays one identifier.
    utf8.replace('"', "\"\"");
    return '"' + utf8 + '"';
}

} // namespace dao::storage

#include "platform/dao/Field.h"

namespace dao::storage {

Value defaultValueOf(const Field& field)
{
    const QString text = field.DefaultValue.trimmed();
    if (text.isEmpty())
        return Value();
    Value literalValue;
    // The length test keeps a lone quote from counting as both opening and closing mark.
    if (text.size() >= 2 && (text.front() == QLatin1Char('"') || text.front() == QLatin1Char('\'')) &&
        text.back() == text.front())
        literalValue = Value(text.mid(1, text.size() - 2));
    else if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
             text.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
        literalValue = Value(true);
    else if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 ||
             text.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0)
        literalValue = Value(false);
    else
        literalValue = Value(text);
    // A bare number is still text here, so 12 relies on this conversion to take the field's type.
    return convertForField(literalValue, field.Type);
}

QByteArray literal(const Value& value)
{
    using Kind = Value::Kind;
    switch (value.kind()) {
    case Kind::Null:
        return "NULL";
    case Kind::Text: {
        QByteArray utf8 = value.toString().toUtf8();
        utf8.replace('\'', "''");
        return '\'' + utf8 + '\'';
    }
    case Kind::Single:
    case Kind::Double:
        // Seventeen significant digits read any double back exactly; 0.1 is written as
        // 0.10000000000000001.
        return QByteArray::number(value.rawReal(), 'g', 17);
    case Kind::Date:
        return '\'' + dateText(value) + '\'';
    default:
        return QByteArray::number(value.rawInteger());
    }
}

} // namespace dao::storage
