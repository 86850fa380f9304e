#include "app/MuayeneResmi.h"

#include "app/ProgramVariables.h"
#include "data/DatabaseHandles.h"
#include "mainwindow/FrmMain.h"
#include "platform/ui/Windows.h"

namespace {

// Whether the current person has a visit-index row in the current speciality.
bool hasVisitRow()
{
    rsVisit.Seek(QStringLiteral("="), dao::Value(aktifbrans + QLatin1Char('\\') + hastaadi));
    return !rsVisit.NoMatch();
}

void setPicture(FrmMain& main, bool visited, bool reports)
{
    const QString picture = reports ? (visited ? QStringLiteral("raporv") : QStringLiteral("rapor"))
                                    : (visited ? QStringLiteral("muayenev") : QStringLiteral("muayene"));
    main.setToolbarButtonImage(QStringLiteral("muayene"), picture);
}

} // namespace

void muayeneresmiayarla()
{
    muayeneresmiayarla(ui::Windows::get<FrmMain>());
}

void muayeneresmiayarla(FrmMain& main)
{
    const bool reports = bransturu == 9 || bransturu == 14;
    setPicture(main, hasVisitRow(), reports);
}

void muayeneresmiguncelle()
{
    muayeneresmiguncelle(ui::Windows::get<FrmMain>());
}

void muayeneresmiguncelle(FrmMain& main)
{
    setPicture(main, hasVisitRow(), false);
}
