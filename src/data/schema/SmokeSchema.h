#pragma once

#include "data/schema/SchemaTypes.h"

namespace schema {

// The smoking clinic's database Smoke.mdb: 9 tables, Turkish collating order.
const DatabaseLayout& smokeSchema();

} // namespace schema
