/*
 * Makes room for a menu bar above controls that were placed without one; call it once, after the
 * controls exist, because each call moves them down again.
 */
#include "media/MenuBarPlacement.h"

#include "platform/controls/Twips.h"

#include <QMenuBar>
#include <QWidget>

namespace media {

void placeBelowMenuBar(QWidget& window, QMenuBar& bar, QSize innerTwips)
{
    const int menuHeight = bar.sizeHint().height();
    window.setFixedSize(controls::twipsToPixels(innerTwips) + QSize(0, menuHeight));
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != &bar)
            child->move(child->pos() + QPoint(0, menuHeight));
    bar.setGeometry(0, 0, window.width(), menuHeight);
}

} // namespace media
