// Around every test of the shared services and of the layers above them: a Data folder in
// the fresh program folder; afterwards the files the test opened (databases, settings file,
// workstation-slot file) closed, the started name and the lock a test chose forgotten.
// Password hashes are written with a small iteration count, and a workstation's slot watch
// lets its saves through without a first round, to keep the suite fast; the test of the real
// count writes one hash at that count, and the tests of folders whose locks do not cross
// watch as the program does. The program-wide variables themselves are
// reset by the shared hooks of every program test.

#include "data/DatabaseOpening.h"
#include "services/ExecutableName.h"
#include "services/HiddenLock.h"
#include "services/PasswordHash.h"
#include "services/WorkstationSlots.h"
#include "support/TestEnvironment.h"

#include <QDir>

namespace {

const testsupport::PerTestHooks servicesHooks(
    [] {
        QDir(testsupport::programFolder()).mkpath(QStringLiteral("Data"));
        setPasswordHashIterationsForTest(1000);
        setSlotWatchFirstRoundForTest(0);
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
