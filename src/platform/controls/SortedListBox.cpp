/*
 * Leaves the ordering to QListWidget, which calls the entries' own comparison; sorting is on from
 * construction, so no separate sort step is needed.
 */
#include "platform/controls/SortedListBox.h"

#include "platform/controls/RegionalOrder.h"

namespace controls {

namespace {

class SortedEntry : public QListWidgetItem {
public:
    explicit SortedEntry(const QString& text) : QListWidgetItem(text, nullptr, UserType) {}

    // Only entries made by AddItem compare this way; the inherited addItem with a string makes
    // plain items.
    bool operator<(const QListWidgetItem& other) const override
    {
        return compareInRegionalOrder(text(), other.text(), Qt::CaseInsensitive) < 0;
    }
};

} // namespace

SortedListBox::SortedListBox(QWidget* parent) : QListWidget(parent)
{
    setSortingEnabled(true);
}

void SortedListBox::AddItem(const QString& text)
{
    // The list takes ownership of the entry.
    addItem(new SortedEntry(text));
}

QStringList SortedListBox::entries() const
{
    QStringList texts;
    texts.reserve(count());
    for (int row = 0; row < count(); ++row)
        texts.append(item(row)->text());
    return texts;
}

} // namespace controls
