#pragma once

#include <QString>

class QAction;

// Pictures beside menu items, taken by key from an image list. The picture stands in the
// place of the check mark, so it shows only while the item carries no check mark.
namespace controls {

class ImageList;

// False (and the item keeps its picture) when the list has no picture under the key.
bool setMenuPicture(QAction* item, const ImageList& images, const QString& key);

} // namespace controls
