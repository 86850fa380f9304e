#pragma once

#include "platform/print/RecordingSurface.h"
#include "platform/richtext/QtPrinters.h"
#include "print/ReportWindow.h"

#include <QDialog>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QSizeF>
#include <QStringList>
#include <gtest/gtest.h>

class QDateEdit;
namespace controls {
class Label;
}

namespace printtest {

// The printable part of an A4 page on the recording surface, inside its edges, in twips.
inline constexpr double printableBottom =
    printing::RecordingSurface::a4HeightTwips - 2 * printing::RecordingSurface::edgeTwips;
inline constexpr double printableWidth =
    printing::RecordingSurface::a4WidthTwips - 2 * printing::RecordingSurface::edgeTwips;
inline constexpr QSizeF printablePage(printableWidth, printableBottom);

// Every test of the engine starts at the program's default margin.
class PrintTest : public ::testing::Test {
protected:
    void SetUp() override;
};

using Operation = printing::RecordingSurface::Operation;
using Kind = printing::RecordingSurface::Kind;

// A small record window of the kind every record window is: hidden template label, name
// label, date box and report box, and a report of captions and values composed as the record
// windows compose theirs (caption bold and " : ", value in the window's font, a line feed),
// with the left indent `solmarj`, a hanging indent of 3500 and a right margin of 11500.
class SampleReportWindow : public QDialog, public ReportWindow {
    Q_OBJECT

public:
    SampleReportWindow();

    controls::Label* lblsablonno = nullptr;
    QLabel* lblisim = nullptr;
    QDateEdit* txttarih = nullptr;
    richtext::RichTextBox* Yazı = nullptr;

    QList<QPair<QString, QString>> fields;
    ReportPageOptions options;

    void setTemplate(int number);

    QWidget& reportWindow() override { return *this; }
    richtext::RichTextBox& reportBox() override { return *Yazı; }
    QLabel& templateLabel() override;
    QString sisim() const override;
    QDate reportDate() const override;
    void Yazılar() override;
    ReportPageOptions pageOptions() const override { return options; }
};

// The report font of the sample window: Arial 10, black.
QFont reportFont();
// Arial at a size, as the surfaces name it.
printing::FontStyle arial(double size, bool bold = false);

// A printer that records: installed in the printer's place for the rest of the test.
printing::RecordingSurface& recordingPrinter();

// The letterhead files in Data: rich text, the rendered picture (only its width counts) and
// the logo. A size of 0 leaves that picture out.
void writeLetterhead(const QString& rtf, int renderedWidthTwips, QSize logoTwips);
// A letterhead of one line ("Corvane Kliniği") in Arial 12, and its pictures.
void writeSimpleLetterhead(int renderedWidthTwips = 4800, QSize logoTwips = QSize(960, 720));

// The operations of one kind of a recording, in order.
QList<Operation> operationsOf(const printing::RecordingSurface& surface, Kind kind);
// Texts and images of a recording, and where they stand.
QList<Operation> textOperations(const printing::RecordingSurface& surface);
QString drawnText(const printing::RecordingSurface& surface);
// The first text operation whose text starts a given text drawn character by character, or
// the first whose text equals it; nullptr when none.
const Operation* findText(const printing::RecordingSurface& surface, const QString& text);
QList<Operation> imageOperations(const printing::RecordingSurface& surface);

// A recording shaped like the preview page: 12000 x 17000 twips, breaking no pages itself.
std::unique_ptr<printing::RecordingSurface> previewShapedRecording();

// Resizes a window so that a child widget gets a given size in twips (the nearest pixels).
void resizeChildTo(QWidget& window, QWidget& child, QSizeF twips);

} // namespace printtest
