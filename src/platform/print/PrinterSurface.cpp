#include "platform/print/PrinterSurface.h"

#include "platform/print/PrinterPdf.h"

#include <QFile>
#include <QPrinter>

namespace printing {
namespace {

constexpr double twipsPerInch = 1440.0;
// Page layouts keep two decimals of a unit: millimetres keep sizes to a twip.
constexpr double twipsPerMillimetre = twipsPerInch / 25.4;

} // namespace

PrinterSurface::PrinterSurface(PrinterChoice choice) : choice_(std::move(choice))
{
    preparePrinter();
    SetPaginate(true);
    drawableAreaChanged();
}

PrinterSurface::~PrinterSurface()
{
    // A document never ended is not printed.
    if (painter_.isActive())
        abortDocument();
}

void PrinterSurface::preparePrinter()
{
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setFullPage(false);
    choice_.applyTo(*printer_);
    outputFile_ = printsToFile() ? printer_->outputFileName() : QString();
    beginFailed_ = false;
    choiceChanged_ = false;
}

void PrinterSurface::setChoice(const PrinterChoice& choice)
{
    choice_ = choice;
    if (painter_.isActive()) {
        choiceChanged_ = true;
        return;
    }
    preparePrinter();
    drawableAreaChanged();
}

bool PrinterSurface::printsToFile() const
{
    return printer_->outputFormat() == QPrinter::PdfFormat;
}

QSizeF PrinterSurface::pageSizeTwips() const
{
    return printer_->pageLayout().fullRect(QPageLayout::Millimeter).size() * twipsPerMillimetre;
}

QSizeF PrinterSurface::drawableSizeTwips() const
{
    return printer_->pageLayout().paintRect(QPageLayout::Millimeter).size() * twipsPerMillimetre;
}

double PrinterSurface::twipsPerPixelX() const
{
    return twipsPerInch / printer_->resolution();
}

double PrinterSurface::twipsPerPixelY() const
{
    return twipsPerInch / printer_->resolution();
}

QPainter* PrinterSurface::painter()
{
    if (painter_.isActive())
        return &painter_;
    if (beginFailed_)
        return nullptr;
    // The document's own file, named when it begins rather than when the last one ended.
    if (namesEachFile()) {
        printer_->setOutputFileName(nextOutputFile_.isEmpty() ? newPdfPath() : nextOutputFile_);
        nextOutputFile_.clear();
    }
    if (!painter_.begin(printer_.get())) {
        beginFailed_ = true;
        setDeviceError(printsToFile()
                           ? QStringLiteral("Cannot write the file %1").arg(printer_->outputFileName())
                           : QStringLiteral("Cannot print on %1").arg(printer_->printerName()));
        return nullptr;
    }
    outputFile_ = printsToFile() ? printer_->outputFileName() : QString();
    const double pixelsPerTwip = printer_->resolution() / twipsPerInch;
    painter_.scale(pixelsPerTwip, pixelsPerTwip);
    return &painter_;
}

void PrinterSurface::clearPage(const QColor&)
{
    // A sheet cannot be cleared.
}

void PrinterSurface::startNewPage()
{
    if (!painter())
        return;
    if (!printer_->newPage())
        setDeviceError(QStringLiteral("The printer could not start a new page"));
}

bool PrinterSurface::endDocument(QString* error)
{
    bool ok = !beginFailed_;
    if (!ok && error)
        *error = QStringLiteral("The printer could not be opened");
    if (painter_.isActive()) {
        ok = painter_.end() && ok;
        if (!ok && error && error->isEmpty())
            *error = QStringLiteral("The printer did not accept the document");
        if (printsToFile() && ok && !QFile::exists(printer_->outputFileName())) {
            ok = false;
            if (error)
                *error = QStringLiteral("Cannot write the file %1").arg(printer_->outputFileName());
        }
        const QString written = outputFile_;
        preparePrinter();
        drawableAreaChanged();
        outputFile_ = written;
    } else {
        beginFailed_ = false;
        if (choiceChanged_)
            preparePrinter();
    }
    return ok;
}

void PrinterSurface::abortDocument()
{
    if (painter_.isActive()) {
        const bool toFile = printsToFile();
        const QString file = printer_->outputFileName();
        printer_->abort();
        painter_.end();
        if (toFile)
            QFile::remove(file);
        preparePrinter();
        drawableAreaChanged();
    }
    beginFailed_ = false;
}

} // namespace printing
