#pragma once

#include "platform/print/PainterSurface.h"
#include "platform/print/PrinterChoice.h"

#include <QGlyphRun>
#include <QPainter>
#include <memory>
#include <optional>

class QPrinter;

namespace printing {

// The printer: pages drawn through Qt's printer on the chosen printer, or into a PDF file
// where the machine has none. A document begins with the first drawing and ends with
// EndDoc (the pages go out) or KillDoc (nothing goes out). Coordinates start at the top
// left of the printable area; Width and Height are the whole sheet. Text that reaches the
// bottom of the printable area goes on at the top of a new page.
//
// The printouts draw one character at a time. Characters that follow one another on a line
// in the same font and colour are gathered and drawn as one run of glyphs, each at the place
// it was drawn at, so the page holds one piece of text for each run instead of one for each
// character; anything else drawn, a new page and the end of the document draw the gathered
// run first.
class PrinterSurface : public PainterSurface {
public:
    explicit PrinterSurface(PrinterChoice choice = {});
    ~PrinterSurface() override;

    // The printer for the documents that follow; a document in progress is not affected.
    void setChoice(const PrinterChoice& choice);
    const PrinterChoice& choice() const { return choice_; }
    // True when the pages go to a PDF file.
    bool printsToFile() const;
    // The PDF file the current (or, after EndDoc, the last) document is written to.
    QString outputFile() const { return outputFile_; }
    // True when the pages go to a PDF file that the choice does not name: each document then
    // gets a file of its own when it begins, named with that time unless one is given here.
    bool namesEachFile() const { return printsToFile() && choice_.pdfPath.isEmpty(); }
    // The file of the next document that begins (for namesEachFile).
    void setNextOutputFile(const QString& path) { nextOutputFile_ = path; }

protected:
    QSizeF pageSizeTwips() const override;
    QSizeF drawableSizeTwips() const override;
    double twipsPerPixelX() const override;
    double twipsPerPixelY() const override;
    QPainter* painter() override;
    void clearPage(const QColor& color) override;
    void startNewPage() override;
    bool endDocument(QString* error) override;
    void abortDocument() override;
    void drawText(const QPointF& topLeft, const QString& text, const FontStyle& font,
                  const QColor& color) override;
    void drawLine(const QPointF& from, const QPointF& to, const Pen& pen) override;
    void drawRect(const QRectF& rect, const Pen& pen, const Brush& brush) override;
    void drawEllipse(const QPointF& centre, double radiusX, double radiusY, const Pen& pen,
                     const Brush& brush) override;
    void drawPoint(const QPointF& point, const QColor& color, double sizeTwips) override;
    void drawImage(const QRectF& target, const QImage& image, const QRectF& sourcePixels) override;

private:
    // Characters gathered for one run: the glyphs at their places from the run's baseline
    // origin, and where the next character must stand to join them.
    struct GatheredRun {
        QGlyphRun glyphs;
        QList<quint32> indexes;
        QList<QPointF> positions;
        QPointF origin;
        QColor color;
        double nextX = 0;
    };

    void preparePrinter();
    // Draws the gathered run, if any.
    void drawGathered();

    std::optional<GatheredRun> gathered_;
    PrinterChoice choice_;
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    bool beginFailed_ = false;
    bool choiceChanged_ = false;
    QString outputFile_;
    QString nextOutputFile_;
};

} // namespace printing
