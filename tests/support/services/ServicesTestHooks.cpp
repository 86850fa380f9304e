// Around every test of the shared services and of the layers above them: a Data folder in
// the fresh program folder; afterwards the files the test opened (databases, settings file,
// workstation-slot file) closed, the started name and the lock a test chose forgotten.
// Password hashes are written with a small iteration count, to keep the suite fast; the test of
// the real count writes one hash at that count. The write gate is the slot watch's, as the
// program's start sets it, and the watch's first round is the program's own three seconds on a
// clock that its asks move on (useAskedSlotWatchRoundForTest): every save, record file and end
// of the program in a test meets the round as the clinic's does, waits in it and is refused
// where it cannot wait, without the three seconds of waiting. The tests of the round itself,
// of the locks and of the program ended by the system run it on the system's clock
// (setSlotWatchFirstRoundForTest(-1)); a test that needs no round switches it off itself and
// says why. The program-wide variables themselves are reset by the shared hooks of every
// program test.

#include "data/DatabaseOpening.h"
#include "services/ExecutableName.h"
#include "services/HiddenLock.h"
#include "services/PasswordHash.h"
#include "services/SlotWatch.h"
#include "services/WorkstationSlots.h"
#include "support/TestEnvironment.h"

#include <QDir>

namespace {

const testsupport::PerTestHooks servicesHooks(
    [] {
        QDir(testsupport::programFolder()).mkpath(QStringLiteral("Data"));
        setPasswordHashIterationsForTest(1000);
        files::setWriteGate(slotWatchWriteGate());
        useAskedSlotWatchRoundForTest();
    },
    [] {
        closeDatabases();
        closeSmokeDatabase();
        // The slot file is held open from start to exit; before the next start it is closed.
        closeSlotFile();
        setHiddenLockHolder(nullptr);
        setStartedAsForTest(QString());
        setPasswordHashIterationsForTest(0);
        setSlotWatchFirstRoundForTest(-1);
    });

} // namespace
