#pragma once

#include "data/schema/SchemaTypes.h"

namespace schema {

// The main clinical database Corvane.mdb: 23 tables.
const DatabaseLayout& mainSchema();

} // namespace schema
