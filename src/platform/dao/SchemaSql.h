#pragma once

#include "platform/dao/TableDef.h"

#include <QByteArray>

// The SQLite form of table definitions. Each field's rules become named CHECK constraints
// ("size:Field", "zero:Field", "required:Field", "primary:Field", "range:Field"), so they hold
// for SQL statements too and a refusal names the rule and the field it broke.
namespace dao::detail {

// Throws the engine's error for a definition that cannot be appended (3264, 3191, 3284, ...).
void validateTableDef(const TableDef& def);
QByteArray createTableSql(const TableDef& def);
QByteArray createIndexSql(const TableDef& def, const Index& index);

} // namespace dao::detail
