#include "data/DamagedFile.h"

#include "app/WorkstationSlots.h"
#include "data/AcilisHatasi.h"
#include "data/AnaPencereBaglantisi.h"
#include "data/DosyaBakimi.h"
#include "lang/Dilmetni.h"
#include "platform/dao/DaoError.h"
#include "platform/files/FileError.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"

#include <QCoreApplication>
#include <QSet>
#include <QTimer>

namespace {

// The files reported during the current action; emptied when control is back in the window
// loop.
QSet<QString>& reportedInThisAction()
{
    static QSet<QString> files;
    return files;
}

// Asks whether to run file maintenance for the damaged file.
bool maintenanceWanted(const AcilisHatasi& hata, const QString& baslik)
{
    return ui::MsgBox(acilishatasimetni(hata, baslik) + QStringLiteral("\r\n\r\n") +
                          dilmetni(QStringLiteral("msgdosyabakimisor")),
                      ui::vbYesNo | ui::vbExclamation, anapencerebasligi()) == ui::vbYes;
}

// Maintenance needs every workstation but this one closed; when others run, the user is told.
bool aloneOnTheData()
{
    int others = 1;
    try {
        others = agdosyasiniac();
    } catch (const files::FileError&) {
        // Without the slot file no one can tell whether others run: maintenance waits.
    }
    if (others != 0)
        ui::MsgBox(dilmetni(QStringLiteral("msgbakimdigeristasyonlar")), ui::vbExclamation,
                   anapencerebasligi());
    return others == 0;
}

void runMaintenanceAfterTheAction()
{
    if (!anapencere() || dosyabakimisuruyor())
        return; // the program is ending, or maintenance is already at work
    if (!aloneOnTheData())
        return;
    // When a database cannot be opened again, the opening has told the user so and that the
    // program closes.
    if (!dosyabakimiyap())
        ui::unload(anapencere());
}

} // namespace

bool isDamagedFile(const dao::DaoError& error)
{
    return error.number() == dao::errCannotOpen || error.number() == dao::errUnrecognizedFormat;
}

void reportDamagedFile(const AcilisHatasi& hata, const QString& baslik)
{
    QSet<QString>& reported = reportedInThisAction();
    if (reported.contains(hata.dosya))
        return;
    if (reported.isEmpty())
        QTimer::singleShot(0, qApp, [] { reportedInThisAction().clear(); });
    reported.insert(hata.dosya);
    if (maintenanceWanted(hata, baslik))
        QTimer::singleShot(0, qApp, runMaintenanceAfterTheAction);
}

bool handleDamagedFile(const dao::DaoError& error)
{
    if (!isDamagedFile(error))
        return false;
    AcilisHatasi hata;
    hata.dosya = error.filePath();
    hata.neden = AcilisHatasi::Neden::Bozuk;
    hata.ayrinti = error.message();
    reportDamagedFile(hata, QStringLiteral("msgdosyahasarli"));
    return true;
}

void reportDatabaseFailure(const dao::DaoError& error, const QString& baslik)
{
    if (!handleDamagedFile(error))
        ui::MsgBox(dilmetni(baslik) + QStringLiteral("\r\n") + error.message(), ui::vbCritical,
                   anapencerebasligi());
}

bool repairDamagedFileNow(const AcilisHatasi& hata)
{
    if (!maintenanceWanted(hata, QStringLiteral("msgacilistahasar")) || !aloneOnTheData())
        return false;
    return dosyabakimiyap();
}
