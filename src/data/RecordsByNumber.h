#pragma once

#include "platform/dao/Recordset.h"

#include <QString>
#include <functional>
#include <span>

// Reads the rows of a main-database table whose record numbers `Count` are given, a batch of
// numbers per statement, and hands each row found to `row`, in no set order. `columns` is the
// select list as SQL ("\"Count\", \"Date\""). Numbers without a row are passed over.
void readRecordsByNumber(const QString& table, const QString& columns, std::span<const qint64> numbers,
                         const std::function<void(dao::Recordset&)>& row);
