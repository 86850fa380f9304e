/*
 * Runs the dialog on a temporary QPrinter loaded with the current choice, storing the result only
 * after acceptance.
 */
#include "print/PrinterDialog.h"

#include "platform/print/Printer.h"

#include <QPrinter>

bool choosePrinter(ui::CommonDialog& dialog)
{
    QPrinter printer;
    printing::CurrentPrinterChoice().applyTo(printer);
    if (!dialog.ShowPrinter(&printer))
        return false;
    printing::SetPrinterChoice(printing::PrinterChoice::fromPrinter(printer));
    return true;
}
