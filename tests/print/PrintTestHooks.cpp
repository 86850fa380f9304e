// Around every test of the printing engine: a Data folder with an open settings file (the
// signature font lives in it), a recording printer in the printer's place, and the real
// printer back afterwards.

#include "PrintTestSupport.h"
#include "data/SettingFile.h"
#include "data/klasorleriolustur.h"
#include "platform/print/Printer.h"
#include "print/frmpattern.h"
#include "support/TestEnvironment.h"
#include "windowkit/MainWindowLink.h"

namespace {

const testsupport::PerTestHooks printHooks(
    [] {
        klasorleriolustur();
        openSettingFile();
        printtest::recordingPrinter();
    },
    [] {
        closeSettingFile();
        printing::InstallPrinter(nullptr);
        printing::SetPrinterChoice({});
        frmpattern::optionsOpener = nullptr;
        connectMainWindow(nullptr);
    });

} // namespace
