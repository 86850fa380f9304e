#include "platform/shell/ShellRecorder.h"
#include "support/TestEnvironment.h"

namespace {

// Every test records the shell's calls instead of opening anything on the desktop.
const testsupport::PerTestHooks shellHooks([] { shell::testing::resetForTest(); }, nullptr);

} // namespace
