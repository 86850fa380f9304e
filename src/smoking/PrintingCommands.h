#pragma once

#include "platform/controls/MenuTable.h"

#include <span>

class QObject;

namespace controls {
class ImageList;
class Toolbar;
} // namespace controls

// What the smoking clinic's two printing windows share: the File menu (printer settings,
// preview, print, a separator, exit) and the toolbar's buttons "Exit", "Print" and "Prewive"
// with their pictures and tooltips.
namespace smoking {

std::span<const controls::MenuEntry> printingMenu();
// Adds the three buttons with their image list, owned by `owner`, which the toolbar shows.
controls::ImageList* addPrintingButtons(controls::Toolbar& toolbar, QObject* owner);
// The buttons' tooltips in the current language.
void captionPrintingButtons(controls::Toolbar& toolbar);

} // namespace smoking
