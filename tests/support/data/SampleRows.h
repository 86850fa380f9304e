#pragma once

// Rows that fill every field of a table of the schemas, for fixtures that must hold records of
// every kind: each field a value of its type, different for each seed, with chosen fields
// given instead.

#include "data/RecordWalk.h"
#include "data/schema/SchemaTypes.h"
#include "platform/dao/Database.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <vector>

namespace samplerows {

// A value that fills the field, different for each `seed`.
inline dao::Value sampleValue(const schema::FieldLayout& field, int seed)
{
    switch (field.type) {
    case schema::FieldType::Boolean:
        return dao::Value(seed % 2 == 0);
    case schema::FieldType::Byte:
        return dao::Value::byte(seed % 200);
    case schema::FieldType::Integer:
        return dao::Value::integer(seed % 30000);
    case schema::FieldType::Long:
        return dao::Value(qint64(seed));
    case schema::FieldType::Date:
        return dao::Value(QDateTime(QDate(2020, 1, 1).addDays(seed), QTime(0, 0)));
    case schema::FieldType::LongBinary:
        return dao::Value(QStringLiteral("long text %1 of %2").arg(seed).arg(field.name.toString()));
    case schema::FieldType::Text:
        break;
    }
    return dao::Value(QStringLiteral("%1%2").arg(seed).arg(field.name.toString()).left(field.size));
}

// Adds a row of `table` with every field filled from `seed`, `overrides` taking precedence.
inline void addRow(dao::Database& database, const schema::TableLayout& table, int seed,
                   const QHash<QString, dao::Value>& overrides = {})
{
    QStringList columns, marks;
    std::vector<dao::Value> values;
    for (const schema::FieldLayout& field : table.fields) {
        columns << quotedName(field.name.toString());
        marks << QStringLiteral("?");
        values.push_back(overrides.value(field.name.toString(), sampleValue(field, seed)));
    }
    database.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(quotedName(table.name.toString()), columns.join(u", "), marks.join(u", ")),
                     values);
}

} // namespace samplerows
