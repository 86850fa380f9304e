// Around every test of the finders: a recording printer in the printer's place, and the real
// one back afterwards; the main window's link and the settings file closed.

#include "FinderTestSupport.h"

#include "data/DatabaseOpening.h"
#include "data/SettingFile.h"
#include "platform/print/Printer.h"
#include "platform/print/RecordingSurface.h"
#include "services/WorkstationSlots.h"
#include "support/TestEnvironment.h"
#include "windowkit/MainWindowLink.h"

namespace {

const testsupport::PerTestHooks finderHooks([] {},
                                            [] {
                                                printing::InstallPrinter(nullptr);
                                                closeDatabases();
                                                closeSmokeDatabase();
                                                closeSlotFile();
                                                closeSettingFile();
                                                connectMainWindow(nullptr);
                                            });

} // namespace

namespace findertest {

printing::RecordingSurface& recordingPrinter()
{
    auto surface = std::make_unique<printing::RecordingSurface>();
    printing::RecordingSurface& recording = *surface;
    printing::InstallPrinter(std::move(surface));
    return recording;
}

} // namespace findertest
