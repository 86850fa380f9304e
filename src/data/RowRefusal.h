#pragma once

#include "platform/dao/DaoError.h"

// Whether the database refused one row for what it holds (a text too long for its field, a
// value of the wrong kind, a missing or duplicate key), as opposed to a failure of the file
// or of the connection (locked, damaged, full, closed). Work over many rows passes over a
// refused row and goes on; any other failure ends it.
inline bool isRowRefusal(const dao::DaoError& error)
{
    switch (error.number()) {
    case dao::errFieldTooSmall:
    case dao::errZeroLength:
    case dao::errRequiredIsNull:
    case dao::errNullInPrimaryKey:
    case dao::errDuplicateKey:
    case dao::errNumericOverflow:
    case dao::errConversion:
        return true;
    default:
        return false;
    }
}
