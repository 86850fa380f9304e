// Around every test of the printing engine: a Data folder with an open settings file (the
// signature font lives in it), a recording printer in the printer's place, and the real
// printer back afterwards.

#include "PrintTestSupport.h"
#include "data/AnaPencereBaglantisi.h"
#include "data/AyarDosyasi.h"
#include "data/Klasorler.h"
#include "platform/print/Printer.h"
#include "print/frmpattern.h"
#include "support/TestEnvironment.h"

namespace {

const testsupport::PerTestHooks printHooks(
    [] {
        klasorleriolustur();
        ayardosyasiniac();
        printtest::recordingPrinter();
    },
    [] {
        ayardosyasinikapat();
        printing::InstallPrinter(nullptr);
        printing::SetPrinterChoice({});
        frmpattern::optionsOpener = nullptr;
        anapencereyibagla(nullptr);
    });

} // namespace
