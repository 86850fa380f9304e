/*
 * Finds tables and fields by name in a linear scan that ignores letter case, so the first match in
 * layout order wins.
 */
#include "data/schema/SchemaTypes.h"

namespace schema {

int TableLayout::fieldPosition(QStringView fieldName) const
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

const FieldLayout* TableLayout::field(QStringView fieldName) const
{
    const int position = fieldPosition(fieldName);
    // The pointer leads into the array the span views, so it stays valid after this TableLayout is
    // gone.
    return position < 0 ? nullptr : &fields[static_cast<std::size_t>(position)];
}

const TableLayout* DatabaseLayout::table(QStringView tableName) const
{
    for (const TableLayout& candidate : tables) {
        if (candidate.name.compare(tableName, Qt::CaseInsensitive) == 0)
            return &candidate;
    }
    return nullptr;
}

} // namespace schema
