#pragma once

#include "print/ReportFont.h"

#include <QSizeF>
#include <QString>

namespace printing {
class Surface;
}
namespace richtext {
class RichTextBox;
}

// The patient card's page: the letterhead (logo and text), today's date, the person's photo
// and the card's text composed a caption and a value per line. It has no page template, name
// line or signature.
struct CardPage {
    const richtext::RichTextBox* text = nullptr; // the composed card text
    QString photoPath;                           // empty for none
    QSizeF photoSize;                            // in twips, as the card shows the photo
    ReportFont font;                             // the card's font and text colour
};

// Where the date stands: further left on the preview page than on paper.
inline constexpr double cardPrinterDateLeft = 7000;
inline constexpr double cardPreviewDateLeft = 6500;

// Draws the card's page from `margin`: the letterhead, the date at (`dateLeft`, 2100) in the
// card's font, the photo at X 6500 on the line below the date stretched to its size on the
// card, and the card text from the margin on that same line, every line at the margin. A
// text that passes `pageBottom` goes on at the same height on further pages, so nothing is
// lost. A photo whose file cannot be read leaves its place empty; the rest of the page does
// not depend on it.
void drawCardPage(printing::Surface& surface, const CardPage& card, int margin, double dateLeft,
                  double pageBottom);

// The card on the program's printer (the job is not ended), breaking pages at its printable
// height.
void printCardPage(const CardPage& card);
// The card on the preview page `piconiz` of `frmprewive`: captioned with "onizleme", the page
// 12000 x 17000 twips; the pages break where the printer's do, those after the first set aside
// for the multi-page preview. Does not show the preview.
void previewCardPage(const CardPage& card);
