#include "platform/controls/ListBoxWidth.h"

#include "platform/controls/WidestText.h"

#include <QListWidget>
#include <QStyle>
#include <cmath>

namespace controls {

int widthForItsEntries(const QListWidget& list, bool withScrollBar)
{
    WidestText widest(list.font());
    for (int row = 0; row < list.count(); ++row)
        widest.add(list.item(row)->text());
    const int margins = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    const int scrollBar =
        withScrollBar ? list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list) : 0;
    return int(std::ceil(widest.width())) + margins + scrollBar + 2 * list.frameWidth();
}

} // namespace controls
