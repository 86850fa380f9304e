#pragma once

#include "print/ReportFont.h"

#include <QSizeF>
#include <QString>
#include <array>

namespace printing {
class Surface;
}

// The page of a record's pictures: the letterhead (logo and text), one date line and the six
// slots in two columns and three rows, each picture four times its thumbnail's size. It has no
// name line, page template or signature.
struct PicturePage {
    struct Slot {
        QString path;    // empty for an empty slot
        QSizeF thumbnail; // the thumbnail's size in twips: the picture's proportions
    };
    std::array<Slot, 6> pictures;
    ReportFont font; // the picture window's font and text colour, for the date line
};

// The top-left corner of a slot (1 to 6) on the page, in twips.
QPointF picturePlace(int slot);

// Draws the page from the margin: the letterhead, `date` at (7500, 1600) in the page's font, and
// each slot's picture stretched to four times its thumbnail. An empty slot leaves its place
// blank; a picture whose file cannot be read leaves its place blank too.
void drawPicturePage(printing::Surface& surface, const PicturePage& page, int margin, const QString& date);

// The page on the program's printer with today's date (the job is not ended).
void printPicturePage(const PicturePage& page);
// The page on the preview page `piconiz` of `frmprewive`, captioned "onizleme", with the
// record's date as given; the preview is not shown.
void previewPicturePage(const PicturePage& page, const QString& recordDate);
