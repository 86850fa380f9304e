/*
 * Pairs each database handle with its schema and leaves the work to the schema builder's
 * functions; the opening uses the three builders for its one retry after a failed step.
 */
#include "data/DatabaseBuilders.h"

#include "core/DatabaseHandles.h"
#include "data/SchemaBuilder.h"
#include "data/schema/MainSchema.h"
#include "data/schema/PersonalSchema.h"
#include "data/schema/SmokeSchema.h"

void kisiselveritabaniolustur()
{
    completeDatabase(dbPersonal, schema::personalSchema());
}

void anaveritabaniolustur()
{
    completeDatabase(dbCorvane, schema::mainSchema());
}

void sigaraveritabaniolustur()
{
    // With a local handle, dbSmoke is opened only by the opening's repeated step.
    dao::Database own;
    completeDatabase(own, schema::smokeSchema());
    own.Close();
}

void completeSmokeIndexes()
{
    addMissingIndexes(dbSmoke, schema::smokeSchema());
}

void completeMainFields()
{
    addMissingFields(dbCorvane, schema::mainSchema());
}

void completeMainIndexes()
{
    addMissingIndexes(dbCorvane, schema::mainSchema());
}

void completePersonalIndexes()
{
    addMissingIndexes(dbPersonal, schema::personalSchema());
}
