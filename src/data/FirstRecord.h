#pragma once

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

// Moves to the first row of the recordset in the order of its current index; false when the
// table has no rows (the recordset then has no current row).
bool moveToFirstRecord(dao::Recordset& recordset);

// Whether the table (a name the program gives, never typed) holds any row: one row is asked
// for, so the answer costs the same however large the table is.
bool tableHasRows(dao::Database& database, const char* table);
