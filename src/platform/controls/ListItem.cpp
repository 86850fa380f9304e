#include "platform/controls/ListItem.h"

#include "platform/controls/RegionalOrder.h"

#include <QTreeWidget>

namespace controls {

bool ListItem::operator<(const QTreeWidgetItem& other) const
{
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    return compareInRegionalOrder(text(column), other.text(column), Qt::CaseInsensitive) < 0;
}

} // namespace controls
