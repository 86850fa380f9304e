#include "platform/controls/ListItem.h"

#include "platform/runtime/RegionalSettings.h"

#include <QCollator>
#include <QTreeWidget>
#include <optional>

namespace controls {

namespace {

// Texts in the alphabetical order of the regional language (Turkish: c, ç, d ... ı, i ...),
// letter case ignored, as the system's own list sorts them.
const QCollator& listCollator()
{
    static std::optional<QString> language;
    static QCollator collator;
    const QString& wanted = basic::regionalSettings().language;
    if (language != wanted) {
        language = wanted;
        collator = QCollator(QLocale(wanted));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
    }
    return collator;
}

} // namespace

bool ListItem::operator<(const QTreeWidgetItem& other) const
{
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    return listCollator().compare(text(column), other.text(column)) < 0;
}

} // namespace controls
