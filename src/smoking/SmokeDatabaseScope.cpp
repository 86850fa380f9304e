#include "smoking/SmokeDatabaseScope.h"

#include "data/DatabaseOpening.h"

namespace smoking {

SmokeDatabaseScope::SmokeDatabaseScope() : open_(sigaraveritabaniniac()) {}

SmokeDatabaseScope::~SmokeDatabaseScope()
{
    closeSmokeDatabase();
}

} // namespace smoking
