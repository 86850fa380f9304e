#pragma once

#include "platform/print/PainterSurface.h"
#include "platform/print/PrinterChoice.h"

#include <QPainter>
#include <memory>

class QPrinter;

namespace printing {

// The printer: pages drawn through Qt's printer on the chosen printer, or into a PDF file
// where the machine has none. A document begins with the first drawing and ends with
// EndDoc (the pages go out) or KillDoc (nothing goes out). Coordinates start at the top
// left of the printable area; Width and Height are the whole sheet. Text that reaches the
// bottom of the printable area goes on at the top of a new page.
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

private:
    void preparePrinter();

    PrinterChoice choice_;
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    bool beginFailed_ = false;
    bool choiceChanged_ = false;
    QString outputFile_;
    QString nextOutputFile_;
};

} // namespace printing
