#include "UiTestHooks.h"

#include "platform/shell/ShellRecorder.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

void reportDialogFailures()
{
    for (const QString& failure : ui::testing::takeUnansweredFailures())
        ADD_FAILURE() << failure.toStdString();
}

namespace {

// Every test starts with an empty answer queue and no windows; a dialog that nobody
// answered, or an answer that no dialog took, fails the test that left it.
const testsupport::PerTestHooks uiHooks(
    [] {
        ui::testing::resetForTest();
        shell::testing::resetForTest();
    },
    [] {
        reportDialogFailures();
        ui::testing::discardAllWindows();
    });

} // namespace
