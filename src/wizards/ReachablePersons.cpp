/*
 * Walks the shared card recordset once, first to last, and collects the names that pass both the
 * lock check and the reach test; the helpers read whichever record is current.
 */
#include "wizards/ReachablePersons.h"

#include "core/DatabaseHandles.h"
#include "services/HiddenLock.h"

namespace {

QString field(const char* name)
{
    return rsIDCard.Fields(QString::fromLatin1(name)).toString();
}

bool reachable(PersonReach reach)
{
    if (reach == PersonReach::Email)
        return !field("email").isEmpty();
    // One filled line among the four is enough, as the joined text is then not empty.
    return !(field("Address1") + field("Address2") + field("Address3") + field("Address4")).isEmpty();
}

} // namespace

QStringList reachablePersons(PersonReach reach)
{
    QStringList names;
    if (rsIDCard.RecordCount() == 0)
        return names;
    rsIDCard.MoveFirst();
    while (!rsIDCard.AtEOF()) {
        // The lock is read again for each person, as it may be opened meanwhile.
        if (isPersonVisible(rsIDCard.Fields(QStringLiteral("Key"))) && reachable(reach))
            names.append(field("Name"));
        rsIDCard.MoveNext();
    }
    return names;
}
