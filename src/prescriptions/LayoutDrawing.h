#pragma once

#include "platform/print/Picture.h"
#include "prescriptions/PageLayout.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>

namespace printing {
class Surface;
}

// What a layout puts on the page besides its places: the letterhead pictures, the name, the
// date and a body that draws itself.
struct LayoutContent {
    printing::Picture icon;       // Data/Baslik.ico, or the main window's letterhead picture
    printing::Picture letterhead; // Data/Baslik.bmp
    QString name;                 // as printed: without trailing "*"
    QString date;
    // Draws the body with its top left at a point (twips of the surface) at a scale: 1 is the
    // printed size. The surface carries the body font, scaled, when it is called.
    std::function<void(printing::Surface&, QPointF, double scale)> drawBody;
    // The body's printed size in twips.
    std::function<QSizeF()> bodySize;
};

// The letterhead pictures of the program folder: Data/Baslik.ico (when it cannot be loaded,
// the fallback) and Data/Baslik.bmp.
void loadLetterheadPictures(LayoutContent& content, const printing::Picture& iconFallback = {});

// The one drawing of a layout. On the printer the surface holds millimetres at full size
// (`twipsPerMm` 1440/25.4); the wizards' page draws the same at 28.5 twips to the millimetre,
// every picture and font scaled alike. The surface is in twips. Order: icon, letterhead
// picture, date and name in the heading font (the layout's font 2 points larger, bold), then
// the body in the layout's font. Items switched off are not drawn.
void drawPageLayout(printing::Surface& surface, const PageLayout& layout, const LayoutContent& content,
                    double twipsPerMmOnSurface);

// Where an item stands on a surface drawn at that scale, in twips, measured in its font.
QRectF layoutItemRect(printing::Surface& surface, const PageLayout& layout, const LayoutContent& content,
                      LayoutItem item, double twipsPerMmOnSurface);
