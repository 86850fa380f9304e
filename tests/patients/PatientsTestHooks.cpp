// Around every test of the patient windows: serial ports that reach no real device and the
// dialer's own waiting time. The Data folder and the files a test opened are looked after by
// the hooks of the services' test support.

#include "patients/frmphone.h"
#include "platform/comm/PortNumbers.h"
#include "support/TestEnvironment.h"

namespace {

const testsupport::PerTestHooks patientsHooks(
    [] {
        comm::testing::setPortLocations({});
        frmphone::answerTimeoutMs = frmphone::defaultAnswerTimeoutMs;
    },
    [] {
        comm::testing::resetPortLocations();
        frmphone::answerTimeoutMs = frmphone::defaultAnswerTimeoutMs;
    });

} // namespace
