#include "print/CardPage.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/print/Picture.h"
#include "platform/print/PictureBox.h"
#include "platform/print/Printer.h"
#include "platform/print/Surface.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/Windows.h"
#include "print/CharacterWalkDrawing.h"
#include "print/Letterhead.h"
#include "print/PageDrawingScope.h"
#include "print/ReportPage.h"
#include "print/frmprewive.h"

#include <algorithm>

namespace {

constexpr double dateTop = 2100;
constexpr double photoLeft = 6500;

} // namespace

void drawCardPage(printing::Surface& surface, const CardPage& card, int margin, double dateLeft,
                  double pageBottom)
{
    PageDrawingScope scope(surface);
    surface.SetCurrentX(margin);
    drawLogoAndLetterhead(surface, margin);
    // A letterhead taller than its place pushes the date and the text down.
    const double letterheadBottom = surface.CurrentY();

    applyReportFont(surface, card.font);
    surface.SetCurrentY(std::max(dateTop, letterheadBottom));
    surface.SetCurrentX(dateLeft);
    surface.Print(basic::shortDateText(basic::Date()));
    const double textTop = surface.CurrentY();

    if (!card.photoPath.trimmed().isEmpty()) {
        const printing::Picture photo = printing::Picture::Load(card.photoPath);
        if (!photo.isNull() && !card.photoSize.isEmpty())
            surface.PaintPicture(photo, photoLeft, textTop, card.photoSize.width(), card.photoSize.height());
    }

    surface.SetCurrentX(margin);
    surface.SetCurrentY(textTop);
    if (card.text == nullptr)
        return;
    WalkDrawing how;
    // Lines start at the margin whatever their paragraph's indent.
    how.indentOffset = 0;
    how.beforeLine = [&surface, pageBottom, textTop](double lineHeight) {
        const double y = surface.CurrentY();
        // A line that does not fit goes on the next page, unless it stands at the top of a page
        // already (a line taller than the page is drawn where it stands).
        if (y + lineHeight > pageBottom && y > textTop) {
            const double x = surface.CurrentX();
            surface.NewPage();
            surface.SetCurrentY(textTop);
            surface.SetCurrentX(x);
        }
        return true;
    };
    drawCharacterWalk(card.text->CharacterWalk(), surface, how);
}

void printCardPage(const CardPage& card)
{
    drawCardPage(printing::Printer(), card, solmarj, cardPrinterDateLeft, printerPageBottom());
}

void previewCardPage(const CardPage& card)
{
    drawCardPage(previewPage(), card, solmarj, cardPreviewDateLeft, printerPageBottom());
}
