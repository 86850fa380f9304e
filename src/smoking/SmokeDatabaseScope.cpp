#include "smoking/SmokeDatabaseScope.h"

#include "core/DatabaseHandles.h"
#include "data/DatabaseOpening.h"

#include <utility>

namespace smoking {

SmokeDatabaseScope::SmokeDatabaseScope() : open_(sigaraveritabaniniac()) {}

SmokeDatabaseScope::~SmokeDatabaseScope()
{
    closeSmokeDatabase();
}

namespace {

int holds = 0;
// The file was opened by a step while a hold lived, and is closed when the last one ends.
bool openedUnderHold = false;

} // namespace

SmokeDatabaseHold::SmokeDatabaseHold()
{
    ++holds;
}

SmokeDatabaseHold::~SmokeDatabaseHold()
{
    if (--holds == 0 && std::exchange(openedUnderHold, false))
        closeSmokeDatabase();
}

bool openSmokeDatabaseForStep(bool& open)
{
    if (dbSmoke.isOpen()) {
        open = true;
        return false;
    }
    open = sigaraveritabaniniac();
    if (open && holds > 0) {
        openedUnderHold = true;
        return false;
    }
    // A failed opening leaves nothing of the file behind either.
    return true;
}

bool keepSmokeDatabaseOpen()
{
    return dbSmoke.isOpen() || sigaraveritabaniniac();
}

} // namespace smoking
