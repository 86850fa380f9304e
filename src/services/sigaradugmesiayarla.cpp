/*
 * Looks the current person up in the smoking-clinic database, opened for this one call, and shows
 * the result as a toolbar picture.
 */
#include "services/sigaradugmesiayarla.h"

#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseOpening.h"
#include "services/PatientCard.h"

namespace {

struct SmokeDatabaseClosing {
    ~SmokeDatabaseClosing() { closeSmokeDatabase(); }
};

} // namespace

void sigaradugmesiayarla()
{
    if (PatientCard* main = mainPatientCard())
        sigaradugmesiayarla(*main);
}

void sigaradugmesiayarla(EditionWindow& window)
{
    if (!sigaraveritabaniniac())
        return;
    // Declared after the opening has succeeded, so the early return closes nothing, while an
    // exception from the lookup still closes the database.
    const SmokeDatabaseClosing closing;
    rsSmoke.setIndex(QStringLiteral("PrimaryKey1"));
    rsSmoke.Seek(QStringLiteral("="), dao::Value(hastaadi));
    window.setToolbarButtonImage(QStringLiteral("smok"),
                                 rsSmoke.NoMatch() ? QStringLiteral("smok") : QStringLiteral("smokv"));
}
