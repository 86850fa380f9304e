/*
 * Keeps one program-wide finder function that setPersonFinder replaces and findPersons calls.
 */
#include "wizards/PersonFinderLink.h"

namespace {

PersonFinder& registered()
{
    static PersonFinder finder;
    return finder;
}

} // namespace

void setPersonFinder(PersonFinder finder)
{
    registered() = std::move(finder);
}

QStringList findPersons(QWidget& owner)
{
    // Calling an empty std::function throws, so it is tested first.
    return registered() ? registered()(owner) : QStringList();
}
