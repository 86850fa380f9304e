#include "platform/controls/ListView.h"

#include "platform/controls/ColumnWidening.h"
#include "platform/controls/KeyCodes.h"
#include "platform/controls/ReportStyle.h"
#include "platform/controls/Twips.h"
#include "platform/controls/WidestText.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>

namespace controls {

ListView::ListView(QWidget* parent)
    : QTreeWidget(parent),
      widening_(
          new ColumnWidening(*this, [this](int firstRow, int endRow, bool) { widenOver(firstRow, endRow); }))
{
    setColumnCount(0);
    applyReportStyle(*this);
    widening_->watch(*model());
    connect(header(), &QHeaderView::sectionClicked, this, &ListView::ColumnClick);
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { emit ItemClick(dynamic_cast<ListItem*>(item)); });
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int column) {
        if (column == sortKey_)
            sortLater();
    });
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { sortLater(); });
}

void ListView::AddColumnHeader(const QString& text, int widthTwips)
{
    const int column = columnCount();
    setColumnCount(column + 1);
    headerItem()->setText(column, text);
    widthTwips_.append(widthTwips);
    if (widthTwips >= 0)
        header()->resizeSection(column, twipsToPixels(widthTwips));
}

void ListView::ClearColumnHeaders()
{
    setColumnCount(0);
    widthTwips_.clear();
}

QString ListView::ColumnHeaderText(int column) const
{
    return headerItem()->text(column);
}

int ListView::ColumnHeaderWidth(int column) const
{
    const int twips = widthTwips_.value(column, -1);
    return twips >= 0 ? twips : static_cast<int>(pixelsToTwips(header()->sectionSize(column)));
}

void ListView::setWidensColumnsToTexts(bool on)
{
    widening_->setEnabled(on);
}

void ListView::widenColumnsToTheirTexts()
{
    widenOver(0, topLevelItemCount());
}

void ListView::doItemsLayout()
{
    widening_->widenShown();
    QTreeWidget::doItemsLayout();
}

void ListView::widenOver(int firstRow, int endRow)
{
    for (int column = 0; column < columnCount(); ++column) {
        WidestText widest(font());
        // The row of the widest text among those with a picture, which the list draws before
        // the text: the column takes the room the list's own drawing gives that row.
        const QTreeWidgetItem* widestPictured = nullptr;
        qreal pictured = -1;
        for (int row = firstRow; row < endRow; ++row) {
            const QTreeWidgetItem* item = topLevelItem(row);
            if (item->isHidden())
                continue;
            const QString text = item->text(column);
            const qreal width = widest.add(QStringView(text), WidestText::LineEnds::NewLine);
            // The list's own rows tell their pictures at no cost; another row is asked.
            const auto* own =
                item->type() == QTreeWidgetItem::UserType ? static_cast<const ListItem*>(item) : nullptr;
            if (width > pictured &&
                (own != nullptr ? own->hasPicture(column) : !item->icon(column).isNull())) {
                pictured = width;
                widestPictured = item;
            }
        }
        widenColumnToTexts(*this, column, widest.width(), widestPictured != nullptr);
        if (widestPictured != nullptr && !header()->isSectionHidden(column) &&
            header()->sectionSize(column) > 0) {
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            const QModelIndex index = indexFromItem(widestPictured, column);
            const int needed = itemDelegateForIndex(index)->sizeHint(option, index).width();
            if (needed > header()->sectionSize(column))
                header()->resizeSection(column, needed);
        }
    }
}

ListItem* ListView::AddItem(const QString& text, const QString& key)
{
    if (!key.isEmpty() && ItemByKey(key))
        return nullptr;
    auto* item = new ListItem;
    item->setText(text);
    if (!key.isEmpty())
        item->setData(0, ListItem::KeyRole, key);
    addTopLevelItem(item);
    return item;
}

void ListView::AddItems(const QList<QStringList>& rows)
{
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& row : rows) {
        auto* item = new ListItem;
        for (int cell = 0; cell < row.size(); ++cell)
            item->QTreeWidgetItem::setText(cell, row.at(cell));
        items.append(item);
    }
    addTopLevelItems(items);
}

void ListView::ClearItems()
{
    clear();
    sortPending_ = false;
}

ListItem* ListView::ListItems(int index)
{
    sortIfPending();
    return dynamic_cast<ListItem*>(topLevelItem(index - 1));
}

ListItem* ListView::ItemByKey(const QString& key) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        auto* item = dynamic_cast<ListItem*>(topLevelItem(i));
        if (item && item->Key() == key)
            return item;
    }
    return nullptr;
}

void ListView::RemoveItem(ListItem* item)
{
    delete item;
}

ListItem* ListView::SelectedItem()
{
    sortIfPending();
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? nullptr : dynamic_cast<ListItem*>(selected.first());
}

void ListView::setSelectedItem(ListItem* item)
{
    if (!item) {
        clearSelection();
        return;
    }
    setCurrentItem(item);
    item->setSelected(true);
}

void ListView::EnsureVisible(ListItem* item)
{
    sortIfPending();
    scrollToItem(item);
}

void ListView::setSorted(bool sorted)
{
    sorted_ = sorted;
    sortLater();
}

void ListView::setSortKey(int column)
{
    sortKey_ = column;
    sortLater();
}

void ListView::setSortOrder(Qt::SortOrder order)
{
    sortOrder_ = order;
    sortLater();
}

void ListView::sortByHeaderClick(int column)
{
    sortKey_ = column;
    sorted_ = true;
    sortOrder_ = sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    sortNow();
}

// Rows are added and their sub-items written one by one, so a sorted list is put in order
// once the filling code has returned to the event loop, or at once when it is read.
void ListView::sortLater()
{
    if (!sorted_ || sortPending_)
        return;
    sortPending_ = true;
    QTimer::singleShot(0, this, [this] { sortIfPending(); });
}

void ListView::sortIfPending()
{
    if (sortPending_)
        sortNow();
}

void ListView::sortNow()
{
    sortPending_ = false;
    if (sorted_)
        sortItems(sortKey_, sortOrder_);
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    emit DblClick();
}

void ListView::keyPressEvent(QKeyEvent* event)
{
    QTreeWidget::keyPressEvent(event);
    const int ascii = keyAscii(*event);
    if (ascii != 0)
        emit KeyPress(ascii);
}

void ListView::keyReleaseEvent(QKeyEvent* event)
{
    QTreeWidget::keyReleaseEvent(event);
    if (!event->isAutoRepeat())
        emit KeyUp(windowsKeyCode(event->key()), shiftState(*event));
}

} // namespace controls
