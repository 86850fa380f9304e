#pragma once

#include "platform/dao/Database.h"
#include "platform/dao/RowReader.h"

#include <QStringList>
#include <functional>

// Reads chosen columns of every row of a table keyed by its record number `Count`, in the order
// of that number, in one pass that holds one row at a time, so a table of a million records is
// read at close to the engine's own speed. `columns` are SQL expressions (field names quoted
// with quotedName). `visit` gets each row in turn, with `Count` as column 0 and the columns
// after it in their order. Only what is committed in the file is read. Errors of the database
// reach the caller.
void walkRecordsByNumber(dao::Database& database, const QString& table, const QStringList& columns,
                         const std::function<void(const dao::RowReader& row)>& visit);

// The same walk in the order the rows are stored in, which reads each row once where it lies
// (the walk by number looks each one up from the number's index); for callers that put the
// records in order themselves.
void walkRecordsAsStored(dao::Database& database, const QString& table, const QStringList& columns,
                         const std::function<void(const dao::RowReader& row)>& visit);

// A table or field name quoted for an SQL statement.
QString quotedName(const QString& name);
