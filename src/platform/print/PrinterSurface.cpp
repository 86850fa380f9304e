/*
 * Draws pages on a QPrinter through a painter that opens late: painter() begins the document at
 * the first drawing, and ending or aborting it builds a fresh QPrinter for the next one. Single
 * characters do not reach the painter at once; drawText collects them in gathered_, and other
 * drawings, page changes and the document's end call drawGathered first, so the sheet keeps the
 * order of the calls. A failed begin is remembered in beginFailed_, and the rest of that document
 * then draws nothing.
 */
#include "platform/print/PrinterSurface.h"

#include "platform/print/PrintUnits.h"
#include "platform/print/PrinterPdf.h"
#include "platform/print/TextMeasure.h"

#include <QFile>
#include <QPrinter>
#include <cmath>

namespace printing {

PrinterSurface::PrinterSurface(PrinterChoice choice) : choice_(std::move(choice))
{
    // The printer must exist before drawableAreaChanged, which asks for the drawable size and so
    // reads the page layout of printer_.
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

// Replaces printer_ with a new one set from choice_. It must not run while painter_ is active,
// since the painter would be left drawing on a destroyed printer; the callers check or end the
// painter first.
void PrinterSurface::preparePrinter()
{
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Keeps the painter's origin at the top left of the printable area, in step with the paintRect
    // size that drawableSizeTwips gives.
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
        // The running document keeps its QPrinter; the one prepared when it ends or is aborted
        // reads the new choice_.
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

// Page layouts keep two decimals of a unit: millimetres keep sizes to a twip.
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
    // At 600 dots per inch a pixel is 1440 / 600 = 2.4 twips.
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
    // Without this, each further drawing would try to begin again, and could take a new file name
    // each time.
    if (beginFailed_)
        return nullptr;
    // The document's own file, named when it begins rather than when the last one ended.
    if (namesEachFile()) {
        printer_->setOutputFileName(nextOutputFile_.isEmpty() ? newPdfPath() : nextOutputFile_);
        // A given name serves one document; the one after it is named by its time again.
        nextOutputFile_.clear();
    }
    if (!painter_.begin(printer_.get())) {
        beginFailed_ = true;
        setDeviceError(printsToFile()
                           ? QStringLiteral("Cannot write the file %1").arg(printer_->outputFileName())
                           : QStringLiteral("Cannot print on %1").arg(printer_->printerName()));
        return nullptr;
    }
    // Kept apart from the printer, which endDocument replaces while outputFile() must still tell
    // where the last document went.
    outputFile_ = printsToFile() ? printer_->outputFileName() : QString();
    const double pixelsPerTwip = printer_->resolution() / twipsPerInch;
    // From here on drawings are given in twips: at 600 dots per inch, 1440 twips come out as 600
    // pixels.
    painter_.scale(pixelsPerTwip, pixelsPerTwip);
    return &painter_;
}

void PrinterSurface::clearPage(const QColor&)
{
    // A sheet cannot be cleared.
}

void PrinterSurface::drawText(const QPointF& topLeft, const QString& text, const FontStyle& font,
                              const QColor& color)
{
    // Gathering takes texts of one UTF-16 unit with a glyph of their own; a longer text, a
    // surrogate pair included, goes to the base class after the gathered run.
    const std::optional<QGlyphRun> glyph =
        text.size() == 1 ? characterGlyph(font, text.front()) : std::optional<QGlyphRun>();
    if (!glyph) {
        drawGathered();
        PainterSurface::drawText(topLeft, text, font, color);
        return;
    }
    // The document begins with the first drawing, as for anything else drawn.
    if (!painter())
        return;
    // As PainterSurface draws it: the baseline one ascent below the position.
    const QPointF baseline(topLeft.x(), topLeft.y() + TextMeasure::ascent(font));
    // A character joins the run where the one before it ended, on its baseline, in its look.
    const auto joins = [&](const GatheredRun& run) {
        // The tolerance takes up the rounding in nextX, which is a sum of widths; y can be
        // compared exactly, as characters of one line share the same position and ascent.
        return run.origin.y() == baseline.y() && run.color == color &&
               std::abs(run.nextX - baseline.x()) < 1e-6 && run.glyphs.rawFont() == glyph->rawFont() &&
               run.glyphs.underline() == glyph->underline() && run.glyphs.strikeOut() == glyph->strikeOut();
    };
    if (gathered_ && !joins(*gathered_))
        drawGathered();
    if (!gathered_)
        gathered_ = GatheredRun{*glyph, {}, {}, baseline, color, baseline.x()};
    GatheredRun& run = *gathered_;
    const QList<quint32> indexes = glyph->glyphIndexes();
    const QList<QPointF> positions = glyph->positions();
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        run.indexes.append(indexes.at(i));
        // Glyph places are relative to the run's origin: with the origin at x 100, a character at
        // x 160 is stored 60 to the right.
        run.positions.append(positions.value(i) + QPointF(baseline.x() - run.origin.x(), 0));
    }
    // The same width by which Surface::printText moves the position, so the next character printed
    // finds its x equal to nextX.
    run.nextX = baseline.x() + TextMeasure::width(font, text);
}

void PrinterSurface::drawGathered()
{
    if (!gathered_)
        return;
    // Taken out before the painter is asked for, so a run that cannot be drawn is dropped instead
    // of being tried again.
    GatheredRun run = std::move(*gathered_);
    gathered_.reset();
    QPainter* p = painter();
    if (!p)
        return;
    p->setPen(run.color);
    run.glyphs.setGlyphIndexes(run.indexes);
    run.glyphs.setPositions(run.positions);
    p->drawGlyphRun(run.origin, run.glyphs);
    painted();
}

void PrinterSurface::drawLine(const QPointF& from, const QPointF& to, const Pen& pen)
{
    drawGathered();
    PainterSurface::drawLine(from, to, pen);
}

void PrinterSurface::drawRect(const QRectF& rect, const Pen& pen, const Brush& brush)
{
    drawGathered();
    PainterSurface::drawRect(rect, pen, brush);
}

void PrinterSurface::drawEllipse(const QPointF& centre, double radiusX, double radiusY, const Pen& pen,
                                 const Brush& brush)
{
    drawGathered();
    PainterSurface::drawEllipse(centre, radiusX, radiusY, pen, brush);
}

void PrinterSurface::drawPoint(const QPointF& point, const QColor& color, double sizeTwips)
{
    drawGathered();
    PainterSurface::drawPoint(point, color, sizeTwips);
}

void PrinterSurface::drawImage(const QRectF& target, const QImage& image, const QRectF& sourcePixels)
{
    drawGathered();
    PainterSurface::drawImage(target, image, sourcePixels);
}

void PrinterSurface::startNewPage()
{
    // These characters belong to the page being left; drawn later they would land on the next
    // sheet.
    drawGathered();
    if (!painter())
        return;
    if (!printer_->newPage())
        setDeviceError(QStringLiteral("The printer could not start a new page"));
}

bool PrinterSurface::endDocument(QString* error)
{
    drawGathered();
    bool ok = !beginFailed_;
    if (!ok && error)
        *error = QStringLiteral("The printer could not be opened");
    if (painter_.isActive()) {
        ok = painter_.end() && ok;
        if (!ok && error && error->isEmpty())
            *error = QStringLiteral("The printer did not accept the document");
        // A painter that ended well is not enough: the document counts as written when its file is
        // there.
        if (printsToFile() && ok && !QFile::exists(printer_->outputFileName())) {
            ok = false;
            if (error)
                *error = QStringLiteral("Cannot write the file %1").arg(printer_->outputFileName());
        }
        // preparePrinter overwrites outputFile_ with the new printer's name, so the path just
        // written is saved and put back.
        const QString written = outputFile_;
        preparePrinter();
        drawableAreaChanged();
        outputFile_ = written;
    } else {
        // No document is open here; a failed begin is forgotten, so the next drawing tries again.
        beginFailed_ = false;
        if (choiceChanged_)
            preparePrinter();
    }
    return ok;
}

void PrinterSurface::abortDocument()
{
    // Characters still waiting are thrown away, not drawn.
    gathered_.reset();
    if (painter_.isActive()) {
        const bool toFile = printsToFile();
        // Format and file name are read while the aborted document's printer still exists, for the
        // removal below.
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
