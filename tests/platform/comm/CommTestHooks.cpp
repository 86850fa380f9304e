#include "platform/comm/PortNumbers.h"
#include "support/TestEnvironment.h"

namespace {

// Each test names its own ports; none reaches the machine's serial ports by accident.
const testsupport::PerTestHooks commHooks([] { comm::testing::setPortLocations({}); },
                                          [] { comm::testing::resetPortLocations(); });

} // namespace
