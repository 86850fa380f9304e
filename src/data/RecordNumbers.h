#pragma once

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <QString>
#include <functional>

// Adds a row to a record table of the main database under the next record number `Count`
// (the highest plus one, or 1 in an empty table). The number is taken and the row written in
// one write transaction, so two workstations saving at once never take the same number.
// `fill` sets the row's other fields. Returns the number given.
qint64 addNumberedRecord(dao::Recordset& table, const QString& tableName,
                         const std::function<void(dao::Recordset&)>& fill);

// The same for a table whose numbers are never given twice: the number is one more than the
// highest ever given in the table (kept in `Given Numbers`), so it stays new after the record
// with the highest number was deleted. The mark and the row are written in one write
// transaction, so two workstations saving at once never take the same number.
qint64 addRecordUnderNewNumber(dao::Database& database, dao::Recordset& table, const QString& tableName,
                               const std::function<void(dao::Recordset&)>& fill);

// The highest number ever given in `tableName` as `Given Numbers` keeps it; 0 when it keeps
// none for the table.
qint64 highestGivenNumber(dao::Database& database, const QString& tableName);
// Notes in `Given Numbers` that `number` was given in `tableName`: the table's mark is raised
// to it (never lowered), or made when there is none. Runs inside the caller's transaction.
void noteGivenNumber(dao::Database& database, const QString& tableName, qint64 number);
