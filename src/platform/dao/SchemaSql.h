#pragma once

#include "platform/dao/TableDef.h"

#include <QByteArray>

// The SQLite form of table definitions. Each field's rules become named CHECK constraints
// ("type:Field", "size:Field", "zero:Field", "required:Field", "primary:Field", "range:Field"),
// so they hold for SQL statements too and a refusal names the rule and the field it broke.
// A field's "type" rule comes before its "range" rule: a value of another kind is a conversion
// error, a number of the right kind but too large an overflow.
namespace dao::detail {

// Throws the engine's error for a definition that cannot be appended (3264, 3191, 3284, ...).
void validateTableDef(const TableDef& def);
QByteArray createTableSql(const TableDef& def);
// The statement that gives a stored table one more field (neither a counter nor a key's).
QByteArray addColumnSql(const TableDef& def, const Field& field);
QByteArray createIndexSql(const TableDef& def, const Index& index);
QByteArray sqliteIndexName(const TableDef& def, const Index& index);

// The refusal of the empty text as createTableSql writes it for the field.
QByteArray zeroLengthConstraint(const Field& field);

} // namespace dao::detail
