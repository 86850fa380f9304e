#pragma once

#include "data/schema/SchemaTypes.h"

#include <map>
#include <string>

namespace schematest {

inline std::string str(QStringView text)
{
    return text.toString().toStdString();
}

// How many fields of each type the database holds, over all its tables.
inline std::map<schema::FieldType, int> fieldsByType(const schema::DatabaseLayout& database)
{
    std::map<schema::FieldType, int> counts;
    for (const schema::TableLayout& table : database.tables) {
        for (const schema::FieldLayout& field : table.fields)
            ++counts[field.type];
    }
    return counts;
}

inline int fieldCount(const schema::DatabaseLayout& database)
{
    int count = 0;
    for (const schema::TableLayout& table : database.tables)
        count += static_cast<int>(table.fields.size());
    return count;
}

inline int indexCount(const schema::DatabaseLayout& database)
{
    int count = 0;
    for (const schema::TableLayout& table : database.tables)
        count += static_cast<int>(table.indexes.size());
    return count;
}

} // namespace schematest
