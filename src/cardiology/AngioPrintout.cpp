// The angiography window's Print and Preview. Print puts `Yazı` on the printer as the window
// composes it, a heading with the person's name before the report, and the two drawings the
// drawing boxes show side by side below the text; it draws no template, letterhead or
// signature. Preview draws the report page of the window's template, with the record's
// stored drawings above the text, and prints on request.

#include "cardiology/frmangio.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "print/BusyPointer.h"
#include "print/CharacterWalkDrawing.h"
#include "print/PageDrawingScope.h"
#include "print/PrintJob.h"
#include "print/ReportCommands.h"
#include "print/ReportPage.h"
#include "recordkit/ReportWriter.h"
#include "windowkit/MainWindowLink.h"
#include "platform/print/Picture.h"
#include "platform/print/PictureBox.h"
#include "platform/print/Printer.h"
#include "platform/print/Surface.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MsgBox.h"

#include <QLineEdit>
#include <QTextCursor>
#include <algorithm>
#include <functional>
#include <initializer_list>

namespace {

// How far the later lines of a paragraph start to the right, as in the report.
constexpr int hangingIndent = 3500;

// Draws the drawings in a row from `left` at the current Y, each touching the one before (one
// that is empty takes no room), after `makeRoom` has been given their height; the position is
// left under the row, at `left`.
void drawRow(printing::Surface& surface, double left, std::initializer_list<const printing::Picture*> drawings,
             const std::function<void(double)>& makeRoom)
{
    double height = 0;
    for (const printing::Picture* drawing : drawings)
        if (!drawing->isNull())
            height = std::max(height, drawing->Height());
    if (height <= 0)
        return;
    makeRoom(height);
    const double top = surface.CurrentY();
    double x = left;
    for (const printing::Picture* drawing : drawings) {
        if (drawing->isNull())
            continue;
        surface.PaintPicture(*drawing, x, top, drawing->Width(), drawing->Height());
        x += drawing->Width();
    }
    surface.SetCurrentX(left);
    surface.SetCurrentY(top + height);
}

printing::Picture storedDrawing(const QString& path)
{
    return path.isEmpty() ? printing::Picture() : printing::Picture::Load(path);
}

} // namespace

void frmangio::printCommand()
{
    if (kayitkontrol(true))
        printReport();
}

void frmangio::previewCommand()
{
    if (!kayitkontrol(true))
        return;
    Yazı->SetText(QString());
    oniz(*this);
    yazdirilsin.clear();
    showPreviewPages(*this);
    if (yazdirilsin == QLatin1String("1")) {
        printReport();
        yazdirilsin.clear();
    }
}

void frmangio::printReport()
{
    if (!beginPrintJob(*this))
        return;
    BusyPointer busy(*this);
    drawPrintout(printing::Printer());
    endPrintJob(mainWindowCaption());
}

void frmangio::composePrintHeading()
{
    const printing::FontStyle font = reportFont();
    Yazı->SetText(QString());
    recordkit::ReportWriter writer(*this, *Yazı);
    writer.paragraph(solmarj, hangingIndent, Yazı->RightMargin());
    writer.heading();
    Yazı->SetSelFontSize(font.size + 4);
    writer.write(QStringLiteral("\n"));
    Yazı->SetSelUnderline(true);
    writer.write(u'\t' + sisim() + u'\n');
    Yazı->SetSelUnderline(font.underline);
    Yazı->SetSelFontSize(font.size);
}

void frmangio::drawPrintout(printing::Surface& surface)
{
    PageDrawingScope scope(surface);
    {
        // Laid out once, when the whole text stands.
        QTextCursor composition(Yazı->document());
        composition.beginEditBlock();
        composePrintHeading();
        Yazılar();
        composition.endEditBlock();
    }
    const double pageBottom = printerPageBottom();
    // A line or the drawings that would pass the page's bottom begin a new page; what is
    // taller than a page stands where it is.
    const auto makeRoom = [&surface, pageBottom](double height) {
        if (surface.CurrentY() + height > pageBottom && surface.CurrentY() > 0) {
            const double x = surface.CurrentX();
            surface.NewPage();
            surface.SetCurrentX(x);
            surface.SetCurrentY(0);
        }
    };
    surface.SetCurrentX(0);
    surface.SetCurrentY(0);
    WalkDrawing how;
    how.beforeLine = [&makeRoom](double lineHeight) {
        makeRoom(lineHeight);
        return true;
    };
    drawCharacterWalk(Yazı->CharacterWalk(), surface, how);
    drawRow(surface, 0, {&picfoto->Picture(), &picfoto1->Picture()}, makeRoom);
}

void frmangio::beforeBody(ReportPage& page)
{
    // The preview's drawings are the record's stored files; a record without them has none.
    const printing::Picture first = storedDrawing(txtp7->text());
    const printing::Picture second = storedDrawing(txtp8->text());
    drawRow(page.surface(), page.margin(), {&first, &second}, [&page](double height) { page.ensureRoom(height); });
}
