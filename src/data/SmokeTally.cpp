#include "data/SmokeTally.h"

#include "data/SchemaBuilder.h"
#include "data/schema/SmokeSchema.h"

namespace smoketally {

void completeTally(dao::Database& smoke)
{
    addMissingTables(smoke, schema::smokeSchema());
}

bool tallyKept(dao::Database& smoke)
{
    return hasEveryTrigger(smoke, schema::smokeSchema());
}

} // namespace smoketally
