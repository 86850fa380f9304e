#include "platform/dao/SchemaSql.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/NameMatch.h"
#include "platform/dao/Storage.h"

#include <algorithm>

namespace dao::detail {

namespace {

QByteArray constraint(const char* kind, const Field& field, const QByteArray& check)
{
    return " CONSTRAINT " + storage::quoted(QLatin1String(kind) + QLatin1Char(':') + field.Name) +
           " CHECK (" + check + ")";
}

// The rules of a whole-number field: a number outside the range is an overflow, anything
// else that is not a whole number a conversion error.
QByteArray wholeNumberRules(const Field& field, const QByteArray& column, const char* range)
{
    return constraint("type", field,
                      column + " IS NULL OR typeof(" + column + ") = 'integer' OR (typeof(" + column +
                          ") = 'real' AND " + column + " NOT BETWEEN " + range + ")") +
           constraint("range", field, column + " BETWEEN " + range);
}

// What each field type holds, as SQLite stores it after the column's affinity has converted
// what it can (see Storage.h).
QByteArray typeRules(const Field& field, const QByteArray& column)
{
    const QByteArray isNull = column + " IS NULL OR ";
    switch (field.Type) {
    case DataType::Boolean:
        return constraint("type", field, isNull + "typeof(" + column + ") = 'integer'");
    case DataType::Byte:
        return wholeNumberRules(field, column, "0 AND 255");
    case DataType::Integer:
        return wholeNumberRules(field, column, "-32768 AND 32767");
    case DataType::Long:
        return wholeNumberRules(field, column, "-2147483648 AND 2147483647");
    case DataType::Currency:
        // Whole ten-thousandths; a real number is either beyond the 64-bit range or a fraction.
        return constraint("type", field,
                          isNull + "typeof(" + column + ") = 'integer' OR (typeof(" + column +
                              ") = 'real' AND abs(" + column + ") >= 9223372036854775808.0)") +
               constraint("range", field, isNull + "typeof(" + column + ") = 'integer'");
    case DataType::Single:
        return constraint("type", field, isNull + "typeof(" + column + ") = 'real'") +
               constraint("range", field, "abs(" + column + ") <= 3.4028234663852886e38");
    case DataType::Double:
        return constraint("type", field, isNull + "typeof(" + column + ") = 'real'") +
               constraint("range", field, "abs(" + column + ") <= 1.7976931348623157e308");
    case DataType::Date:
        // "yyyy-MM-dd HH:mm:ss", perhaps with ".zzz", of a real moment of the years 100 to 9999:
        // SQLite's own date function, made to compute the moment (by the "+0 days"), writes the
        // text back unchanged. The comparisons are made on expressions without the column's
        // numeric affinity, so the texts compare as texts.
        return constraint("type", field,
                          isNull + "(typeof(" + column + ") = 'text' AND substr(" + column +
                              ", 1, 4) >= '0100' AND datetime(" + column + ", '+0 days') || CASE length(" +
                              column + ") WHEN 19 THEN '' WHEN 23 THEN substr(" + column +
                              ", 20) END IS CAST(" + column + " AS TEXT))");
    case DataType::Text:
    case DataType::Memo:
    case DataType::LongBinary:
        break;
    }
    return QByteArray();
}

} // namespace

QByteArray sqliteIndexName(const TableDef& def, const Index& index)
{
    return storage::quoted(def.Name + QChar(0x1F) + index.Name);
}

QByteArray zeroLengthConstraint(const Field& field)
{
    const QByteArray column = storage::quoted(field.Name);
    return constraint("zero", field, column + " <> ''");
}

namespace {

// A field's column as CREATE TABLE and ALTER TABLE write it: its name, type and rules.
QByteArray columnSql(const Field& field, bool primary)
{
    const QByteArray column = storage::quoted(field.Name);
    QByteArray sql = column + ' ';
    if (field.isCounter())
        return sql + "INTEGER PRIMARY KEY AUTOINCREMENT";
    sql += storage::declaredType(field.Type, field.Size);
    const Value initial = storage::defaultValueOf(field);
    if (!initial.isNull())
        sql += " DEFAULT " + storage::literal(initial);
    sql += typeRules(field, column);
    if (field.Type == DataType::Text)
        sql += constraint("size", field, "length(" + column + ") <= " + QByteArray::number(field.Size));
    // A Long binary field holds a value of any length, the empty text included.
    if ((field.Type == DataType::Text || field.Type == DataType::Memo) && !field.AllowZeroLength)
        sql += zeroLengthConstraint(field);
    if (field.Required)
        sql += constraint("required", field, column + " IS NOT NULL");
    if (primary)
        sql += constraint("primary", field, column + " IS NOT NULL");
    return sql;
}

} // namespace

QByteArray createTableSql(const TableDef& def)
{
    QStringList primaryFields;
    for (const Index& index : def.Indexes)
        if (index.Primary)
            primaryFields += index.Fields;
    QByteArray sql = "CREATE TABLE " + storage::quoted(def.Name) + " (";
    for (size_t i = 0; i < def.Fields.size(); ++i) {
        const Field& field = def.Fields[i];
        if (i)
            sql += ", ";
        const bool primary =
            std::any_of(primaryFields.begin(), primaryFields.end(),
                        [&field](const QString& name) { return sameName(name, field.Name); });
        sql += columnSql(field, primary);
    }
    return sql + ")";
}

QByteArray addColumnSql(const TableDef& def, const Field& field)
{
    return "ALTER TABLE " + storage::quoted(def.Name) + " ADD COLUMN " + columnSql(field, false);
}

QByteArray createIndexSql(const TableDef& def, const Index& index)
{
    QByteArray columns, nonNull;
    for (const QString& name : index.Fields) {
        const QByteArray column = storage::quoted(def.Fields[def.fieldPosition(name)].Name);
        columns += (columns.isEmpty() ? "" : ", ") + column;
        nonNull += (nonNull.isEmpty() ? "" : " AND ") + column + " IS NOT NULL";
    }
    QByteArray sql = QByteArray(index.isUnique() ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") +
                     sqliteIndexName(def, index) + " ON " + storage::quoted(def.Name) + " (" + columns + ")";
    if (index.IgnoreNulls)
        sql += " WHERE " + nonNull;
    return sql;
}

void validateTableDef(const TableDef& def)
{
    if (def.Name.trimmed().isEmpty() || def.Name.startsWith(QLatin1String("_dao_"), Qt::CaseInsensitive))
        raise(errInvalidArgument);
    if (def.Fields.empty())
        raise(errNoFieldDefined);
    int counters = 0;
    for (size_t i = 0; i < def.Fields.size(); ++i) {
        const Field& field = def.Fields[i];
        if (field.Name.trimmed().isEmpty())
            raise(errInvalidArgument);
        if (def.fieldPosition(field.Name) != int(i))
            raise(errFieldDefinedTwice, field.Name);
        if (field.Type == DataType::Text && (field.Size < 1 || field.Size > 255))
            raise(errInvalidArgument);
        counters += field.isCounter() ? 1 : 0;
    }
    if (counters > 1)
        raise(errInvalidArgument);
    for (size_t i = 0; i < def.Indexes.size(); ++i) {
        const Index& index = def.Indexes[i];
        if (index.Name.trimmed().isEmpty() || index.Fields.isEmpty())
            raise(errInvalidArgument);
        if (def.indexPosition(index.Name) != int(i))
            raise(errIndexExists);
        for (const QString& name : index.Fields)
            if (def.fieldPosition(name) < 0)
                raise(errFieldNotFound, name);
    }
}

} // namespace dao::detail
