/*
 * Builds table definitions in memory and finds their fields and indexes by name through sameName.
 */
#include "platform/dao/TableDef.h"

#include "platform/dao/NameMatch.h"

namespace dao {

Field& TableDef::CreateField(const QString& name, DataType type, int size)
{
    Field field;
    field.Name = name;
    field.Type = type;
    field.Size = type == DataType::Text ? size : 0;
    Fields.push_back(field);
    // The reference lasts until the next field is appended, which may move the vector's storage.
    return Fields.back();
}

Index& TableDef::CreateIndex(const QString& name, const QStringList& fields, bool primary, bool unique)
{
    Index index;
    index.Name = name;
    index.Fields = fields;
    index.Primary = primary;
    // Primary implies unique, so a primary index counts as unique whatever the caller passed.
    index.Unique = unique || primary;
    Indexes.push_back(index);
    return Indexes.back();
}

int TableDef::fieldPosition(const QString& name) const
{
    for (size_t i = 0; i < Fields.size(); ++i)
        if (sameName(Fields[i].Name, name))
            return static_cast<int>(i);
    return -1;
}

int TableDef::indexPosition(const QString& name) const
{
    for (size_t i = 0; i < Indexes.size(); ++i)
        if (sameName(Indexes[i].Name, name))
            return static_cast<int>(i);
    return -1;
}

} // namespace dao
