#include "data/VeritabaniOlusturucular.h"

#include "data/DatabaseHandles.h"
#include "data/SchemaBuilder.h"
#include "data/schema/MainSchema.h"
#include "data/schema/PersonalSchema.h"
#include "data/schema/SmokeSchema.h"

void kisiselveritabaniolustur()
{
    veritabaniniTamamla(dbPersonal, schema::personalSchema());
}

void anaveritabaniolustur()
{
    veritabaniniTamamla(dbCorvane, schema::mainSchema());
}

void sigaraveritabaniolustur()
{
    dao::Database own;
    veritabaniniTamamla(own, schema::smokeSchema());
    own.Close();
}
