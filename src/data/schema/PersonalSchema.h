#pragma once

#include "data/schema/SchemaTypes.h"

namespace schema {

// The person database Personal.mdb: 12 tables.
const DatabaseLayout& personalSchema();

} // namespace schema
