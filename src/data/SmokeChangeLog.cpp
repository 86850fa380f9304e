/*
 * Takes both the making and the checking of the triggers from the one smoke schema, so they cannot
 * disagree.
 */
#include "data/SmokeChangeLog.h"

#include "data/SchemaBuilder.h"
#include "data/schema/SmokeSchema.h"

namespace smokechanges {

void completeChangeLog(dao::Database& smoke)
{
    addMissingTables(smoke, schema::smokeSchema());
}

bool changeLogWritten(dao::Database& smoke)
{
    return hasEveryTrigger(smoke, schema::smokeSchema());
}

} // namespace smokechanges
