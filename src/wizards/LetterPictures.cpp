/*
 * Draws the date and the letter body onto surfaces the caller supplies, for use as preview
 * pictures.
 */
#include "wizards/LetterPictures.h"

#include "platform/print/ImageSurface.h"
#include "platform/print/Surface.h"
#include "platform/print/WinColor.h"
#include "platform/runtime/DateText.h"
#include "print/CharacterWalkDrawing.h"

void drawDatePicture(printing::ImageSurface& surface, QDate today, const printing::FontStyle& font, qint32 color)
{
    const QString date = basic::shortDateText(today);
    surface.SetFont(font);
    surface.SetForeColor(printing::colorFromWin(color));
    // The font must be set by now, since the measured text decides the size; clearing and printing
    // follow on the resized surface.
    surface.resizeTwips(QSizeF(surface.TextWidth(date), surface.TextHeight(date)));
    surface.Cls();
    surface.Print(date);
}

void drawLetterBodyPicture(printing::Surface& surface, const std::vector<richtext::WalkCharacter>& text,
                           const std::optional<QString>& nameLine, double firstIndent, double stopBelow)
{
    surface.SetCurrentX(firstIndent);
    if (nameLine)
        surface.Print(*nameLine);
    WalkDrawing how;
    // Asked before a line is drawn, reading the surface's position at that moment; a line starting
    // exactly at `stopBelow` is still allowed.
    how.beforeLine = [&surface, stopBelow](double) { return surface.CurrentY() <= stopBelow; };
    drawCharacterWalk(text, surface, how);
}
