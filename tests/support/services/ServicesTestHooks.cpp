// Around every test of the shared services: a Data folder in the fresh program folder, and
// the started name that a test chose forgotten afterwards. The program's state itself is
// reset by the shared hooks of every program test.

#include "app/ExecutableName.h"
#include "support/TestEnvironment.h"

#include <QDir>

namespace {

const testsupport::PerTestHooks
    hooks([] { QDir(testsupport::programFolder()).mkpath(QStringLiteral("Data")); },
          [] { setStartedAsForTest(QString()); });

} // namespace
