/*
 * Keeps one unowned pointer to the finders' host, null until set.
 */
#include "finder/FinderHost.h"

namespace {

FinderHost* registered = nullptr;

} // namespace

void setFinderHost(FinderHost* host)
{
    registered = host;
}

FinderHost* finderHost()
{
    return registered;
}
