#include "windowkit/DataFolderWait.h"

#include "data/DatabaseOpening.h"
#include "lang/dilmetni.h"
#include "platform/files/FileError.h"
#include "platform/files/WriteGate.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/SystemEnd.h"
#include "services/WorkstationNames.h"
#include "services/WorkstationSlots.h"
#include "windowkit/MainWindowLink.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <optional>

namespace {

// File maintenance of a large clinic's files takes minutes; a restore's questions wait for
// the user at the other workstation.
constexpr int programWaitMilliseconds = 3 * 60 * 1000;
constexpr int pollMilliseconds = 200;

int& testWaitMilliseconds()
{
    static int ms = 0;
    return ms;
}

std::optional<DataFolderWork> claimedElsewhere()
{
    try {
        return dataFolderClaimedElsewhere();
    } catch (const files::FileError&) {
        return std::nullopt; // the slot file's failure is reported by the slot's own step
    }
}

} // namespace

QString dataFolderWorkName(DataFolderWork work)
{
    switch (work) {
    case DataFolderWork::FileMaintenance:
        return dilmetni(QStringLiteral("dosyabakimi"));
    case DataFolderWork::Restore:
        return dilmetni(QStringLiteral("geriyukle"));
    case DataFolderWork::Merge:
        return dilmetni(QStringLiteral("dosyaekle"));
    case DataFolderWork::Making:
        return QString();
    }
    return QString();
}

namespace {

// What the notice and the refusal say runs at the other workstation.
QString workAtOtherWorkstation(DataFolderWork work)
{
    if (work == DataFolderWork::Making)
        return dilmetni(QStringLiteral("msgverilerhazirlaniyor"));
    return dilmetni(QStringLiteral("msgverikullanimda")).arg(dataFolderWorkName(work));
}

} // namespace

int dataFolderWaitMilliseconds()
{
    return testWaitMilliseconds() > 0 ? testWaitMilliseconds() : programWaitMilliseconds;
}

bool waitForDataFolder()
{
    std::optional<DataFolderWork> work = claimedElsewhere();
    if (!work)
        return true;
    const QString running = workAtOtherWorkstation(*work);
    const int longest = dataFolderWaitMilliseconds();
    {
        // How long the other workstation's work takes is not known here: the bar shows the wait
        // as busy, not as a share of the longest wait, which would read as that work's progress.
        QProgressDialog notice(running + QStringLiteral("\n\n") + dilmetni(QStringLiteral("msgverikullanimdabekle")),
                               dilmetni(QStringLiteral("iptal")), 0, 0);
        notice.setWindowTitle(mainWindowCaption());
        notice.setMinimumDuration(0);
        notice.setAutoClose(false);
        notice.setAutoReset(false);
        notice.show();
        QElapsedTimer waited;
        waited.start();
        // The system's request to end the program ends the wait as Cancel does.
        while (work && !notice.wasCanceled() && !ui::endingUnattended() && waited.elapsed() < longest) {
            QEventLoop loop;
            QTimer::singleShot(pollMilliseconds, &loop, &QEventLoop::quit);
            loop.exec();
            work = claimedElsewhere();
        }
    }
    if (!work)
        return true;
    ui::MsgBox(running + QStringLiteral("\r\n\r\n") + dilmetni(QStringLiteral("msgverikullanimdayeniden")),
               ui::vbExclamation, mainWindowCaption());
    // The presence taken for the test is given up: this workstation does not run.
    closeSlotFile();
    return false;
}

bool makeMissingDataFilesOnce()
{
    while (dataFilesMissing()) {
        std::optional<DataFolderClaim> claim;
        try {
            claim.emplace(DataFolderWork::Making);
        } catch (const files::FileError& error) {
            // Without the slot file no claim can be had: the opening makes what is missing and
            // reports what fails, and the slot's step reports the file.
            qWarning("The making of the data files is not claimed: %s", error.what());
            return true;
        }
        if (claim->held()) {
            // Looked at again under the claim: another workstation may have made them meanwhile.
            makeMissingDataFiles();
            return true;
        }
        if (!waitForDataFolder())
            return false;
    }
    return true;
}

std::unique_ptr<DataFolderClaim> claimDataFolderOrTell(DataFolderWork work, const QString& refusalKey)
{
    // Work that replaces the files is refused in the write gate's words while it refuses every
    // write, not as work of other workstations.
    if (const QString refusal = files::writeRefusal(); !refusal.isEmpty()) {
        ui::MsgBox(refusal, ui::vbExclamation, mainWindowCaption());
        return nullptr;
    }
    std::unique_ptr<DataFolderClaim> claim;
    try {
        claim = claimDataFolderAlone(work);
    } catch (const files::FileError&) {
        // Without the slot file no one can tell whether others run: the work waits.
    }
    if (!claim) {
        // The refusal names the workstations to close.
        std::vector<SlotHolder> running;
        try {
            running = otherRunningWorkstations();
        } catch (const files::FileError&) {
        }
        ui::MsgBox(dilmetni(refusalKey) + QStringLiteral("\r\n") +
                       dilmetni(QStringLiteral("msgacikistasyonlar")).arg(workstationsText(running)),
                   ui::vbExclamation, mainWindowCaption());
    }
    return claim;
}

namespace datafolderwaittesting {

void setWaitMilliseconds(int ms)
{
    testWaitMilliseconds() = ms;
}

} // namespace datafolderwaittesting
