#pragma once

#include "platform/print/Picture.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <optional>

namespace printing {
class Surface;
}

// What the layout wizards share: layouts in millimetres from the top left of the printer's
// printable area, drawn for the user on half-scale pages (28.5 twips to the millimetre) with a
// ruler, whose items the user drags into place, and the letterhead's two pictures.

// Millimetres and twips.
inline constexpr double twipsPerMm = 1440.0 / 25.4;
// The wizards' half-scale page: 28.5 twips to the millimetre.
inline constexpr double pageTwipsPerMm = 28.5;

// Why a typed position cannot be stored: nullopt when it can. Not a number gives
// "msgsayiformati"; a number outside the page (below 0 or past its extent on that axis, in
// millimetres) or past the 16-bit range gives "msgsayfadisi".
std::optional<QString> positionRefusal(const QString& text, double pageExtentMm);

// The printer's page in millimetres (its printable area).
QSizeF printablePageMm();

// The letterhead's logo Data/Baslik.ico and its rendered text Data/Baslik.bmp of the program
// folder, read afresh; a null picture when the file cannot be loaded.
printing::Picture letterheadIconPicture();
printing::Picture letterheadTextPicture();

// Where an item dragged on a half-scale page lands: its top left at the release point less the
// point where the pointer took it, never above or left of the page (all in twips of the page).
QPointF droppedItemPlace(const QPointF& release, const QPointF& grabOffset);

// A whole millimetre of a half-scale page's position in twips, a half to the even one.
int wholeMillimetresOf(double pageTwips);

// The ruler of a half-scale page: a dot every 10 mm (285 twips) along the top and the left edge
// of the surface, up to `boundTwips`, in the surface's text colour.
void drawRulerDots(printing::Surface& surface, double boundTwips);
