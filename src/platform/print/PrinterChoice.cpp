#include "platform/print/PrinterChoice.h"

#include "platform/print/PrinterPdf.h"

#include <QDateTime>
#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace printing {

QString newPdfPath(const QString& folder)
{
    QString place = folder;
    if (place.isEmpty()) {
        place = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (place.isEmpty())
            place = QDir::homePath();
        QDir().mkpath(place);
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss-zzz"));
    return QDir(place).filePath(QStringLiteral("Printout %1.pdf").arg(stamp));
}

bool machineHasPrinter()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

PrinterChoice PrinterChoice::fromPrinter(const QPrinter& printer)
{
    PrinterChoice choice;
    if (printer.outputFormat() == QPrinter::PdfFormat)
        choice.pdfPath = printer.outputFileName();
    else
        choice.printerName = printer.printerName();
    choice.pageLayout = printer.pageLayout();
    choice.copies = printer.copyCount();
    return choice;
}

bool PrinterChoice::applyTo(QPrinter& printer) const
{
    const bool wantsPrinter = pdfPath.isEmpty() && machineHasPrinter();
    bool found = wantsPrinter || printerName.isEmpty();
    if (wantsPrinter) {
        const QString name = printerName.isEmpty() ? QPrinterInfo::defaultPrinterName() : printerName;
        if (QPrinterInfo::printerInfo(name).isNull()) {
            found = false;
        } else {
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(name);
        }
    }
    if (!wantsPrinter || !found) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath.isEmpty() ? newPdfPath() : pdfPath);
        if (!pageLayout) {
            // Like a common printer: A4 with a quarter-inch edge it cannot print on.
            printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                              QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter));
        }
    }
    if (pageLayout)
        printer.setPageLayout(*pageLayout);
    printer.setCopyCount(qMax(1, copies));
    return found;
}

} // namespace printing
