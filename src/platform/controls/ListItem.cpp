#include "platform/controls/ListItem.h"

#include "platform/controls/RegionalOrder.h"

#include <QIcon>
#include <QTreeWidget>

namespace controls {

bool ListItem::operator<(const QTreeWidgetItem& other) const
{
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    return compareInRegionalOrder(text(column), other.text(column), Qt::CaseInsensitive) < 0;
}

void ListItem::setData(int column, int role, const QVariant& value)
{
    if (role == Qt::DecorationRole && column >= 0 && column < 32) {
        if (value.isValid() && !qvariant_cast<QIcon>(value).isNull())
            pictured_ |= 1U << column;
        else
            pictured_ &= ~(1U << column);
    }
    QTreeWidgetItem::setData(column, role, value);
}

} // namespace controls
