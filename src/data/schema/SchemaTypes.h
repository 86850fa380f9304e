#pragma once

#include <QString>
#include <span>

// The three databases described as data: each database a list of tables in creation order,
// each table its fields in column order and its indexes. The builders walk these lists to
// create a missing file or table, and the tests compare a built file against them.
namespace schema {

// A field's type; each value is the database engine's own type code.
enum class FieldType {
    Boolean = 1,
    Byte = 2,
    Integer = 3,    // 16-bit signed
    Long = 4,       // 32-bit signed
    Date = 8,       // date with time of day
    Text = 10,      // at most `size` characters
    LongBinary = 11 // any length; the program keeps long texts in it
};

struct FieldLayout {
    QStringView name;
    FieldType type = FieldType::Text;
    int size = 0;                 // Text: the most characters it holds; 0 for every other type
    bool allowZeroLength = false; // Text: accepts the empty text
    bool autoIncrement = false;   // Long: the engine numbers new rows
    bool required = false;        // refuses Null
    bool holdsNumber = false;     // Text: a number the user types (a measurement); its box takes numbers only
    bool addedLater = false;      // beyond the original format: a file made before gains it at opening
};

// An index of the three databases, its fields in ascending order. Nearly every index has one
// field; an index of several names them in order, separated by ";".
struct IndexLayout {
    QStringView name;
    QStringView field;
    bool primary = false;
    bool unique = false;
    bool ignoreNulls = false;
};

struct TableLayout {
    QStringView name;
    std::span<const FieldLayout> fields;
    std::span<const IndexLayout> indexes;
    // Derived from the file's other tables by its triggers, no clinic's record: nothing to merge,
    // report or carry, and made anew from the other tables whenever the triggers are.
    bool derived = false;

    // Position (from 0) of the field of that name, letter case ignored; -1 when there is none.
    int fieldPosition(QStringView fieldName) const;
    // The field of that name, letter case ignored; nullptr when there is none.
    const FieldLayout* field(QStringView fieldName) const;
};

// A trigger of a file: its name and what follows CREATE TRIGGER "name".
struct TriggerLayout {
    const char* name;
    const char* sql;
};

struct DatabaseLayout {
    QStringView fileName;                // the file's name inside the Data folder
    QStringView collatingOrder;          // the locale text the file is created with
    std::span<const TableLayout> tables; // in creation order
    // The triggers the file holds, made with its missing tables; the statements of `triggersMade`
    // run with them whenever any is made (a file that had none was written without them).
    std::span<const TriggerLayout> triggers = {};
    std::span<const char* const> triggersMade = {};

    // The table of that name, letter case ignored; nullptr when there is none.
    const TableLayout* table(QStringView tableName) const;
};

// Shorthands for the schema tables.

// A Text field that accepts the empty text.
constexpr FieldLayout text(QStringView name, int size)
{
    return {name, FieldType::Text, size, true};
}

// A Text field that accepts the empty text and holds a number typed by the user.
constexpr FieldLayout numberText(QStringView name, int size)
{
    FieldLayout field = text(name, size);
    field.holdsNumber = true;
    return field;
}

// A Text field that refuses the empty text.
constexpr FieldLayout textNotEmpty(QStringView name, int size)
{
    return {name, FieldType::Text, size, false};
}

constexpr FieldLayout longBinary(QStringView name)
{
    return {name, FieldType::LongBinary};
}

constexpr FieldLayout longInteger(QStringView name)
{
    return {name, FieldType::Long};
}

// A Long field beyond the original format, which a file made before gains at its opening.
constexpr FieldLayout addedLongInteger(QStringView name)
{
    FieldLayout field = longInteger(name);
    field.addedLater = true;
    return field;
}

// A Long that the engine fills with the next number of its table.
constexpr FieldLayout counter(QStringView name)
{
    return {name, FieldType::Long, 0, false, true};
}

constexpr FieldLayout integer(QStringView name)
{
    return {name, FieldType::Integer};
}

constexpr FieldLayout byteField(QStringView name)
{
    return {name, FieldType::Byte};
}

constexpr FieldLayout date(QStringView name)
{
    return {name, FieldType::Date};
}

constexpr FieldLayout boolean(QStringView name)
{
    return {name, FieldType::Boolean};
}

// The index "PrimaryKey", primary and unique, on one field.
constexpr IndexLayout primaryKey(QStringView field)
{
    return {u"PrimaryKey", field, true, true};
}

// An index that is neither primary nor unique.
constexpr IndexLayout plainIndex(QStringView name, QStringView field)
{
    return {name, field};
}

} // namespace schema
