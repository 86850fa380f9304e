#pragma once

#include "platform/dao/Value.h"

#include <QDate>

namespace dao {

// The day of a value, as Value::toDate gives it. A date value's day is worked out from the
// stored date alone: a date and time in local time (QDateTime) asks the system for the time
// zone's rules on every conversion, which searches over many rows cannot afford.
QDate dayOf(const Value& value);

} // namespace dao
