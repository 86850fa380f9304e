// Around every test of the shared services: a fresh program state, and nothing of the
// previous test's slot file, started name, clock or regional settings left behind.

#include "app/ExecutableName.h"
#include "app/ProgramVariables.h"
#include "app/WorkstationSlots.h"
#include "platform/clock/Clock.h"
#include "platform/runtime/RegionalSettings.h"
#include "support/TestEnvironment.h"

#include <QDir>

namespace {

const testsupport::PerTestHooks hooks(
    [] {
        resetProgramVariables();
        QDir(testsupport::programFolder()).mkpath(QStringLiteral("Data"));
    },
    [] {
        closeSlotFile();
        resetProgramVariables();
        setStartedAsForTest(QString());
        basic::resetClock();
        basic::resetRegionalSettings();
    });

} // namespace
