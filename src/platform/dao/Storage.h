#pragma once

#include "platform/dao/Value.h"

#include <QByteArray>

struct sqlite3_stmt;

// How values are kept in SQLite: text as UTF-8 text, whole numbers and Booleans (0/1) as
// integers, Currency as an integer of ten-thousandths, Single and Double as reals, dates as
// "yyyy-MM-dd HH:mm:ss[.zzz]" text, which sorts and compares in time order.
namespace dao::storage {

// Binds a statement's parameter; throws the engine's error when the value cannot be bound
// (3163 for a text beyond SQLite's length limit, 3421 for a date outside the years 100 to
// 9999), so the statement is never run with the parameter left Null.
void bind(sqlite3_stmt* statement, int position, const Value& value);
Value read(sqlite3_stmt* statement, int column, DataType type);
// A column of a statement whose type is known only from its declaration (or not at all).
Value readDeclared(sqlite3_stmt* statement, int column);

QByteArray dateText(const Value& date);
Value dateFromText(const char* text, int length);

// The declared column type under which each field type is created; the declaration also
// tells the type back to a statement's reader.
QByteArray declaredType(DataType type, int size);
bool typeOfDeclaration(const char* declaration, DataType& type);

QByteArray quoted(const QString& identifier);

} // namespace dao::storage

namespace dao {
struct Field;
}

namespace dao::storage {

// The value a new row takes for the field: its DefaultValue read as a literal (a number,
// True/False/Yes/No, or a text in double or single quotes), or Null.
Value defaultValueOf(const Field& field);
// The value written as an SQL literal.
QByteArray literal(const Value& value);

} // namespace dao::storage
