#include "platform/print/PrinterSurface.h"

#include <QFile>
#include <QPrinter>

namespace printing {
namespace {

constexpr double twipsPerInch = 1440.0;
// Page layouts keep two decimals of a unit: millimetres keep sizes to a twip.
constexpr double twipsPerMillimetre = twipsPerInch / 25.4;

} // namespace

PrinterSurface::PrinterSurface(PrinterChoice choice) : m_choice(std::move(choice))
{
    preparePrinter();
    SetPaginate(true);
    drawableAreaChanged();
}

PrinterSurface::~PrinterSurface()
{
    // A document never ended is not printed.
    if (m_painter.isActive())
        abortDocument();
}

void PrinterSurface::preparePrinter()
{
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setFullPage(false);
    m_choice.applyTo(*m_printer);
    m_outputFile = printsToFile() ? m_printer->outputFileName() : QString();
    m_beginFailed = false;
    m_choiceChanged = false;
}

void PrinterSurface::setChoice(const PrinterChoice& choice)
{
    m_choice = choice;
    if (m_painter.isActive()) {
        m_choiceChanged = true;
        return;
    }
    preparePrinter();
    drawableAreaChanged();
}

bool PrinterSurface::printsToFile() const
{
    return m_printer->outputFormat() == QPrinter::PdfFormat;
}

QSizeF PrinterSurface::pageSizeTwips() const
{
    return m_printer->pageLayout().fullRect(QPageLayout::Millimeter).size() * twipsPerMillimetre;
}

QSizeF PrinterSurface::drawableSizeTwips() const
{
    return m_printer->pageLayout().paintRect(QPageLayout::Millimeter).size() * twipsPerMillimetre;
}

double PrinterSurface::twipsPerPixelX() const
{
    return twipsPerInch / m_printer->resolution();
}

double PrinterSurface::twipsPerPixelY() const
{
    return twipsPerInch / m_printer->resolution();
}

QPainter* PrinterSurface::painter()
{
    if (m_painter.isActive())
        return &m_painter;
    if (m_beginFailed)
        return nullptr;
    if (!m_painter.begin(m_printer.get())) {
        m_beginFailed = true;
        setDeviceError(printsToFile()
                           ? QStringLiteral("Cannot write the file %1").arg(m_printer->outputFileName())
                           : QStringLiteral("Cannot print on %1").arg(m_printer->printerName()));
        return nullptr;
    }
    m_outputFile = printsToFile() ? m_printer->outputFileName() : QString();
    const double pixelsPerTwip = m_printer->resolution() / twipsPerInch;
    m_painter.scale(pixelsPerTwip, pixelsPerTwip);
    return &m_painter;
}

void PrinterSurface::clearPage(const QColor&)
{
    // A sheet cannot be cleared.
}

void PrinterSurface::startNewPage()
{
    if (!painter())
        return;
    if (!m_printer->newPage())
        setDeviceError(QStringLiteral("The printer could not start a new page"));
}

bool PrinterSurface::endDocument(QString* error)
{
    bool ok = !m_beginFailed;
    if (!ok && error)
        *error = QStringLiteral("The printer could not be opened");
    if (m_painter.isActive()) {
        ok = m_painter.end() && ok;
        if (!ok && error && error->isEmpty())
            *error = QStringLiteral("The printer did not accept the document");
        if (printsToFile() && ok && !QFile::exists(m_printer->outputFileName())) {
            ok = false;
            if (error)
                *error = QStringLiteral("Cannot write the file %1").arg(m_printer->outputFileName());
        }
        const QString written = m_outputFile;
        preparePrinter();
        drawableAreaChanged();
        m_outputFile = written;
    } else {
        m_beginFailed = false;
        if (m_choiceChanged)
            preparePrinter();
    }
    return ok;
}

void PrinterSurface::abortDocument()
{
    if (m_painter.isActive()) {
        const bool toFile = printsToFile();
        const QString file = m_printer->outputFileName();
        m_printer->abort();
        m_painter.end();
        if (toFile)
            QFile::remove(file);
        preparePrinter();
        drawableAreaChanged();
    }
    m_beginFailed = false;
}

} // namespace printing
