/*
 * Holds one replaceable renaming procedure for the whole process; a rename passes both names to
 * it, or throws while it is empty.
 */
#include "services/PersonRename.h"

#include "lang/dilmetni.h"
#include "platform/runtime/RuntimeError.h"

namespace {

constexpr int objectRequired = 424;

PersonRecordsRenamer& registeredRenamer()
{
    // Built on first use, so registering works even during static initialisation.
    static PersonRecordsRenamer renamer;
    return renamer;
}

} // namespace

void setPersonRecordsRenamer(PersonRecordsRenamer renamer)
{
    registeredRenamer() = std::move(renamer);
}

void renamePersonRecords(const QString& oldName, const QString& newName)
{
    const PersonRecordsRenamer& renamer = registeredRenamer();
    if (!renamer)
        throw basic::RuntimeError(objectRequired, dilmetni(QStringLiteral("msgkayitlaryeniisimalamadi")));
    renamer(oldName, newName);
}
