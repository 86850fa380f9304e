#include "platform/controls/ListItem.h"

#include <QTreeWidget>

namespace controls {

bool ListItem::operator<(const QTreeWidgetItem& other) const
{
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
}

} // namespace controls
