/*
 * Draws a record's pictures on one page, for the printer and the preview alike: both entry points
 * go through `drawPicturePage` and differ only in the surface and the date. The pictures are read
 * from their files again while drawing; the thumbnails supply nothing but the printed size.
 */
#include "media/PicturePage.h"

#include "core/ProgramVariables.h"
#include "media/PictureFiles.h"
#include "platform/clock/Clock.h"
#include "platform/print/PictureBox.h"
#include "platform/print/Printer.h"
#include "platform/print/Surface.h"
#include "platform/runtime/DateText.h"
#include "print/Letterhead.h"
#include "print/PageDrawingScope.h"
#include "print/frmprewive.h"

#include <QPointF>

namespace {

constexpr double dateLeft = 7500;
constexpr double dateTop = 1600;
constexpr double enlargement = 4;
// The pictures are read sharp enough for a printer of 600 dots to the inch: the largest is
// 3000 twips (about 1250 dots) on its longer side.
constexpr QSize printBound(1600, 1600);

} // namespace

// Slots run left to right, then down. Slot 4 has index 3, which is odd, so x is 5000 and y is 2500
// + 3500 * 1 = 6000.
QPointF picturePlace(int slot)
{
    const int index = slot - 1;
    return {index % 2 == 0 ? 500.0 : 5000.0, 2500.0 + 3500.0 * (index / 2)};
}

void drawPicturePage(printing::Surface& surface, const PicturePage& page, int margin, const QString& date)
{
    PageDrawingScope scope(surface);
    surface.SetCurrentX(margin);
    drawLogoAndLetterhead(surface, margin);

    applyReportFont(surface, page.font);
    surface.SetCurrentX(dateLeft);
    surface.SetCurrentY(dateTop);
    surface.Print(date);

    for (int slot = 1; slot <= 6; ++slot) {
        const PicturePage::Slot& shown = page.pictures[static_cast<std::size_t>(slot - 1)];
        if (shown.path.isEmpty())
            continue;
        // The bound limits only the pixels decoded. The size on paper comes from the thumbnail
        // below: 750 twips wide gives 3000.
        const printing::Picture picture = media::readPicture(shown.path, printBound);
        if (picture.isNull())
            continue;
        const QPointF place = picturePlace(slot);
        surface.PaintPicture(picture, place.x(), place.y(), enlargement * shown.thumbnail.width(),
                             enlargement * shown.thumbnail.height());
    }
}

void printPicturePage(const PicturePage& page)
{
    printing::Surface& printer = printing::Printer();
    drawPicturePage(printer, page, solmarj, basic::shortDateText(basic::Date()));
}

void previewPicturePage(const PicturePage& page, const QString& recordDate)
{
    drawPicturePage(previewPage(), page, solmarj, recordDate);
}
