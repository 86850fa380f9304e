#pragma once

#include "platform/dao/Field.h"
#include "platform/dao/Index.h"

#include <vector>

namespace dao {

// A table definition: fields in their order and indexes. Made detached, filled, and then
// appended to a database, which creates the table with all of it in one step.
struct TableDef {
    QString Name;
    std::vector<Field> Fields;
    std::vector<Index> Indexes;

    TableDef() = default;
    explicit TableDef(const QString& name) : Name(name) {}

    // Appends a field; a Text field takes `size` characters.
    Field& CreateField(const QString& name, DataType type, int size = 0);
    // Appends an index on the given fields.
    Index& CreateIndex(const QString& name, const QStringList& fields, bool primary = false,
                       bool unique = false);

    // Position of a field or index by name ignoring letter case, or -1.
    int fieldPosition(const QString& name) const;
    int indexPosition(const QString& name) const;
};

} // namespace dao
