#include "platform/dao/SchemaSql.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/NameMatch.h"
#include "platform/dao/Storage.h"

namespace dao::detail {

namespace {

QByteArray sqliteIndexName(const QString& table, const QString& index)
{
    return storage::quoted(table + QChar(0x1F) + index);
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
        const QByteArray column = storage::quoted(field.Name);
        auto constraint = [&](const char* kind, const QByteArray& check) {
            sql += " CONSTRAINT " + storage::quoted(QLatin1String(kind) + QLatin1Char(':') + field.Name) +
                   " CHECK (" + check + ")";
        };
        if (i)
            sql += ", ";
        sql += column + ' ';
        if (field.isCounter()) {
            sql += "INTEGER PRIMARY KEY AUTOINCREMENT";
            continue;
        }
        sql += storage::declaredType(field.Type, field.Size);
        const Value initial = storage::defaultValueOf(field);
        if (!initial.isNull())
            sql += " DEFAULT " + storage::literal(initial);
        if (field.Type == DataType::Text)
            constraint("size", "length(" + column + ") <= " + QByteArray::number(field.Size));
        if (isTextual(field.Type) && !field.AllowZeroLength)
            constraint("zero", column + " <> ''");
        if (field.Required)
            constraint("required", column + " IS NOT NULL");
        for (const QString& name : primaryFields)
            if (sameName(name, field.Name))
                constraint("primary", column + " IS NOT NULL");
        if (field.Type == DataType::Byte)
            constraint("range", column + " BETWEEN 0 AND 255");
        else if (field.Type == DataType::Integer)
            constraint("range", column + " BETWEEN -32768 AND 32767");
        else if (field.Type == DataType::Long)
            constraint("range", column + " BETWEEN -2147483648 AND 2147483647");
    }
    return sql + ")";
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
                     sqliteIndexName(def.Name, index.Name) + " ON " + storage::quoted(def.Name) + " (" +
                     columns + ")";
    if (index.IgnoreNulls)
        sql += " WHERE " + nonNull;
    return sql;
}

void validateTableDef(const TableDef& def)
{
    if (def.Name.trimmed().isEmpty() || def.Name.startsWith(QLatin1String("_dao_"), Qt::CaseInsensitive))
        raise(errInvalidArgument);
    if (def.Fields.empty())
        throw DaoError(3264, QStringLiteral("No field defined--cannot append TableDef or Index."));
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
            throw DaoError(3284, QStringLiteral("Index already exists."));
        for (const QString& name : index.Fields)
            if (def.fieldPosition(name) < 0)
                raise(errFieldNotFound, name);
    }
}

} // namespace dao::detail
