#include "platform/print/Printer.h"

#include "platform/print/PrinterSurface.h"

namespace printing {
namespace {

struct PrinterState {
    PrinterChoice choice;
    std::unique_ptr<PrinterSurface> printer;
    std::unique_ptr<Surface> installed;
};

PrinterState& state()
{
    static PrinterState instance;
    return instance;
}

} // namespace

Surface& Printer()
{
    PrinterState& s = state();
    if (s.installed)
        return *s.installed;
    if (!s.printer)
        s.printer = std::make_unique<PrinterSurface>(s.choice);
    return *s.printer;
}

void SetPrinterChoice(const PrinterChoice& choice)
{
    PrinterState& s = state();
    s.choice = choice;
    if (s.printer)
        s.printer->setChoice(choice);
}

PrinterChoice CurrentPrinterChoice()
{
    return state().choice;
}

void InstallPrinter(std::unique_ptr<Surface> surface)
{
    state().installed = std::move(surface);
}

} // namespace printing
