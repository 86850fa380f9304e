// Around every test of the program: the platform's state back to a known start, and the
// dialogs a test left unanswered reported as its failures.

#include "core/ProgramVariables.h"
#include "platform/clock/Clock.h"
#include "platform/controls/BoxStart.h"
#include "platform/controls/WidgetFonts.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/settings/Registry.h"
#include "platform/shell/ShellRecorder.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// Tests run as at a Turkish clinic unless they choose otherwise: Turkish regional
// settings and a Turkish system language, whatever the machine's own locale is.
const testsupport::PerTestHooks programHooks(
    [] {
        // The windows show the fonts the program gives them at its start.
        controls::useStandInFonts();
        // Their one-line boxes show the start of what the program fills in.
        controls::showBoxesFromTheirStart();
        resetProgramVariables();
        basic::resetClock();
        basic::setRegionalSettings(basic::RegionalSettings::turkish());
        registry::setSystemLanguageForTest(QStringLiteral("tr"));
        ui::testing::resetForTest();
        shell::testing::resetForTest();
    },
    [] {
        for (const QString& failure : ui::testing::takeUnansweredFailures())
            ADD_FAILURE() << failure.toStdString();
        ui::testing::discardAllWindows();
        registry::setSystemLanguageForTest(QString());
        basic::resetRegionalSettings();
        basic::resetClock();
        resetProgramVariables();
    });

} // namespace
