#pragma once

#include "platform/dao/Recordset.h"

// Moves to the first row of the recordset in the order of its current index; false when the
// table has no rows (the recordset then has no current row).
bool moveToFirstRecord(dao::Recordset& recordset);
