#include "smoking/SmokeDatabaseScope.h"

#include "core/DatabaseHandles.h"
#include "data/DatabaseOpening.h"

namespace smoking {

SmokeDatabaseScope::SmokeDatabaseScope() : open_(sigaraveritabaniniac()) {}

SmokeDatabaseScope::~SmokeDatabaseScope()
{
    closeSmokeDatabase();
}

bool keepSmokeDatabaseOpen()
{
    return dbSmoke.isOpen() || sigaraveritabaniniac();
}

} // namespace smoking
