#pragma once

#include <QPageLayout>
#include <QString>
#include <optional>

class QPrinter;

namespace printing {

// Which printer the printouts go to and how, as the printer dialog leaves it. An empty
// printer name means the system's default printer; where the machine has no printer the
// pages go to a PDF file (pdfPath, or a new file in the user's documents folder).
struct PrinterChoice {
    QString printerName;
    QString pdfPath;
    std::optional<QPageLayout> pageLayout;
    int copies = 1;

    // The choice a configured printer (a printer dialog's) stands for.
    static PrinterChoice fromPrinter(const QPrinter& printer);
    // Sets a printer up for this choice; false when the named printer does not exist and
    // the printer was set to write a PDF file instead.
    bool applyTo(QPrinter& printer) const;
};

// True when the system knows at least one printer.
bool machineHasPrinter();

namespace testing {
// Makes machineHasPrinter answer `present` whatever printers the system knows (nullopt: the
// system's answer again), so a test can stand a machine without a printer. It holds for the
// printer set up after it (SetPrinterChoice).
void setMachineHasPrinter(std::optional<bool> present);
} // namespace testing

} // namespace printing
