#pragma once

#include "platform/print/PrinterChoice.h"
#include "platform/print/Surface.h"

#include <memory>

// The program's printer: one surface that every printout draws on, as the windows share
// the one Windows printer.
namespace printing {

// The printer surface; made on first use on the chosen (or the default) printer.
Surface& Printer();

// The printer dialog's choice, for the documents that follow.
void SetPrinterChoice(const PrinterChoice& choice);
PrinterChoice CurrentPrinterChoice();

// Puts another surface in the printer's place (a recording, in tests); nullptr puts the
// real printer back.
void InstallPrinter(std::unique_ptr<Surface> surface);

} // namespace printing
