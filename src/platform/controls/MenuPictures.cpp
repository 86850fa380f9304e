#include "platform/controls/MenuPictures.h"

#include "platform/controls/ImageList.h"

#include <QAction>

namespace controls {

bool setMenuPicture(QAction* item, const ImageList& images, const QString& key)
{
    if (!images.Contains(key))
        return false;
    item->setIcon(images.Icon(key));
    item->setIconVisibleInMenu(!item->isChecked());
    if (!item->property("controlsMenuPicture").toBool()) {
        item->setProperty("controlsMenuPicture", true);
        QObject::connect(item, &QAction::toggled, item,
                         [item](bool checked) { item->setIconVisibleInMenu(!checked); });
    }
    return true;
}

} // namespace controls
