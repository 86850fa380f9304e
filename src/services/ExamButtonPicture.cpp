/*
 * Looks up the current person and speciality in the visit index and gives the toolbar's
 * examination button one of four pictures. The versions without an argument do nothing while there
 * is no main window.
 */
#include "services/ExamButtonPicture.h"

#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "services/PatientCard.h"

namespace {

// Whether the current person has a visit-index row in the current speciality.
bool hasVisitRow()
{
    // With `aktifbrans` at "ENT" the key is "ENT\" followed by `hastaadi`. The seek moves the
    // current record of the shared `rsVisit`.
    rsVisit.Seek(QStringLiteral("="), dao::Value(aktifbrans + QLatin1Char('\\') + hastaadi));
    return !rsVisit.NoMatch();
}

void setPicture(EditionWindow& window, bool visited, bool reports)
{
    const QString picture = reports ? (visited ? QStringLiteral("raporv") : QStringLiteral("rapor"))
                                    : (visited ? QStringLiteral("muayenev") : QStringLiteral("muayene"));
    window.setToolbarButtonImage(QStringLiteral("muayene"), picture);
}

} // namespace

void muayeneresmiayarla()
{
    if (PatientCard* main = mainPatientCard())
        muayeneresmiayarla(*main);
}

void muayeneresmiayarla(EditionWindow& window)
{
    // These are the types whose edition rows use `ExamButton::Report`, so the two places have to
    // change together.
    const bool reports = bransturu == 9 || bransturu == 14;
    setPicture(window, hasVisitRow(), reports);
}

void muayeneresmiguncelle()
{
    if (PatientCard* main = mainPatientCard())
        muayeneresmiguncelle(*main);
}

void muayeneresmiguncelle(EditionWindow& window)
{
    setPicture(window, hasVisitRow(), false);
}
