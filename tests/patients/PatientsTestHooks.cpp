// Around every test of the patient windows: a Data folder for the main window, serial ports
// that reach no real device, the dialer's own waiting time, and the files the main window
// opened closed again.

#include "app/WorkstationSlots.h"
#include "data/AnaPencereBaglantisi.h"
#include "data/VeritabanlariniAc.h"
#include "patients/frmphone.h"
#include "platform/comm/PortNumbers.h"
#include "support/TestEnvironment.h"

#include <QDir>

namespace {

const testsupport::PerTestHooks patientsHooks(
    [] {
        QDir(testsupport::programFolder()).mkpath(QStringLiteral("Data"));
        comm::testing::setPortLocations({});
        frmphone::answerTimeoutMs = frmphone::defaultAnswerTimeoutMs;
    },
    [] {
        sigaraveritabaninikapat();
        closeSlotFile();
        anapencereyibagla(nullptr);
        comm::testing::resetPortLocations();
        frmphone::answerTimeoutMs = frmphone::defaultAnswerTimeoutMs;
    });

} // namespace
