/*
 * Turns a printer choice into QPrinter settings and back, with a PDF file as the way out when no
 * usable printer is found. applyTo asks machineHasPrinter, whose answer an override can replace,
 * and takes a file name from newPdfPath when the choice has none.
 */
#include "platform/print/PrinterChoice.h"

#include "platform/print/PrinterPdf.h"

#include <QDateTime>
#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace printing {

namespace {

std::optional<bool>& printerPresenceOverride()
{
    static std::optional<bool> present;
    return present;
}

// A document name as part of a file name: the characters Windows and Linux refuse in a name
// (and line breaks and tabs) become blanks, blanks run together, none at either end.
QString fileNamePart(const QString& name)
{
    // For example, "Invoice 3/4: May." becomes "Invoice 3 4 May".
    QString part;
    part.reserve(name.size());
    for (const QChar c : name)
        part += (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c)) ? QChar(u' ') : c;
    part = part.simplified();
    while (part.endsWith(u'.'))
        part.chop(1);
    return part;
}

} // namespace

QString newPdfPath(const QString& folder, const QString& name)
{
    QString place = folder;
    if (place.isEmpty()) {
        place = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (place.isEmpty())
            place = QDir::homePath();
        QDir().mkpath(place);
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss-zzz"));
    const QString part = fileNamePart(name);
    // Both values go in with one arg call, so a "%2" inside the document name is not taken for the
    // place of the stamp.
    return QDir(place).filePath(
        QStringLiteral("%1 %2.pdf").arg(part.isEmpty() ? QStringLiteral("Printout") : part, stamp));
}

bool machineHasPrinter()
{
    // The condition tests whether an override is held, not its value, so an override of false is
    // returned too.
    if (const std::optional<bool> present = printerPresenceOverride())
        return *present;
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

namespace testing {

void setMachineHasPrinter(std::optional<bool> present)
{
    printerPresenceOverride() = present;
}

} // namespace testing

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
    // A PDF path wins over a printer name. Without a printer to use, only an empty name counts as
    // found: a named printer on a machine that has none gives false and a PDF file.
    bool found = wantsPrinter || printerName.isEmpty();
    if (wantsPrinter) {
        const QString name = printerName.isEmpty() ? QPrinterInfo::defaultPrinterName() : printerName;
        // An empty default name also ends here, so a machine with printers but no default one
        // writes a PDF file.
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
    // Applied after the output format and printer are set, since changing those can alter the
    // layout a QPrinter holds.
    if (pageLayout)
        printer.setPageLayout(*pageLayout);
    printer.setCopyCount(qMax(1, copies));
    return found;
}

} // namespace printing
