#include "platform/controls/ListBoxWidth.h"

#include "platform/controls/Twips.h"
#include "platform/controls/WidestText.h"

#include <QListWidget>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace controls {

int widthForItsEntries(const QListWidget& list, bool withScrollBar)
{
    WidestText widest(list.font());
    for (int row = 0; row < list.count(); ++row)
        widest.add(list.item(row)->text());
    return widthForEntryOf(list, widest.width(), withScrollBar);
}

int widthForEntryOf(const QListWidget& list, qreal widestEntry, bool withScrollBar)
{
    const int margins = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    const int scrollBar =
        withScrollBar ? list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list) : 0;
    return int(std::ceil(widestEntry)) + margins + scrollBar + 2 * list.frameWidth();
}

void showUnderBox(QListWidget& list, const QWidget& box, int rowsHeight)
{
    const int room = list.parentWidget()->width();
    const int margin = twipsToPixels(120);
    const bool scrollsDown = list.count() * list.sizeHintForRow(0) + 2 * list.frameWidth() > rowsHeight;
    const int needed = widthForItsEntries(list, scrollsDown);
    const int width = std::clamp(needed, box.width(), std::max(box.width(), room - 2 * margin));
    const int left = std::max(std::min(box.x(), room - margin - width), 0);
    const int scrollBar = needed > width ? list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list) : 0;
    list.setGeometry(left, box.y() + box.height(), width, rowsHeight + scrollBar);
    list.show();
    list.raise();
}

} // namespace controls
