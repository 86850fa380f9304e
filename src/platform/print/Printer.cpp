/*
 * Keeps one shared state for the program and hands out its surface: the installed one if there is
 * one, otherwise a PrinterSurface made on first use from the stored choice. The PDF functions deal
 * only with the PrinterSurface and do nothing, or answer false or empty, while another surface is
 * installed.
 */
#include "platform/print/Printer.h"

#include "platform/print/PrinterPdf.h"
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

bool PrinterWritesPdfFiles()
{
    PrinterState& s = state();
    if (s.installed)
        return false;
    // Called for its side effect: it fills s.printer, which may still be null here.
    Printer();
    return s.printer->namesEachFile();
}

void SetNextPdfFile(const QString& path)
{
    PrinterState& s = state();
    if (s.installed)
        return;
    Printer();
    s.printer->setNextOutputFile(path);
}

QString LastPdfFile()
{
    PrinterState& s = state();
    return s.installed || !s.printer ? QString() : s.printer->outputFile();
}

void InstallPrinter(std::unique_ptr<Surface> surface)
{
    // Destroys the surface installed before, which ends references to it that Printer() gave out.
    state().installed = std::move(surface);
}

} // namespace printing
