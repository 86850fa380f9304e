#pragma once

#include "platform/controls/ListItem.h"

#include <QTreeWidget>

// A list view in report style: column headers with their widths in twips, rows of a text
// and sub-items with a key and a tag, one selected row, and sorting by one column. Once
// sorting is on, the list stays sorted by its sort column and order while rows are added
// or changed, also across clearing and filling it again. Sorting compares texts, so
// numbers and dates sort by their characters.
namespace controls {

class ColumnWidening;

class ListView : public QTreeWidget {
    Q_OBJECT

public:
    explicit ListView(QWidget* parent = nullptr);

    // Column headers. A width of 0 hides the column; -1 keeps the default width.
    void AddColumnHeader(const QString& text, int widthTwips = -1);
    void ClearColumnHeaders();
    int ColumnHeaderCount() const { return columnCount(); }
    QString ColumnHeaderText(int column) const;
    int ColumnHeaderWidth(int column) const; // twips
    // The list widens by itself every column narrower than its header's text or a row's text
    // in it (a picture before the text taken with it) so that it shows them whole, whenever
    // rows are added or changed (ColumnWidening.h); no column narrows. A list then wider than
    // its view scrolls sideways. Off, a window whose printout fixes the widths keeps them.
    void setWidensColumnsToTexts(bool on);
    // Widens them now, over every row.
    void widenColumnsToTheirTexts();

    // Rows. A key must be unique: a row with a key already in use is not added (nullptr).
    ListItem* AddItem(const QString& text, const QString& key = QString());
    // Adds many rows without keys at once, each given as its text and sub-items in order: the
    // rows are filled before they join the list, which is then sorted once if it is sorted.
    void AddItems(const QList<QStringList>& rows);
    void ClearItems();
    int ItemCount() const { return topLevelItemCount(); }
    // The row at a position counted from 1, in the order shown.
    ListItem* ListItems(int index);
    ListItem* ItemByKey(const QString& key) const;
    void RemoveItem(ListItem* item);

    // The selected row, or nullptr; setting nullptr takes the selection off.
    ListItem* SelectedItem();
    void setSelectedItem(ListItem* item);
    void EnsureVisible(ListItem* item);

    bool Sorted() const { return sorted_; }
    void setSorted(bool sorted);
    int SortKey() const { return sortKey_; } // column, counted from 0
    void setSortKey(int column);
    Qt::SortOrder SortOrder() const { return sortOrder_; }
    void setSortOrder(Qt::SortOrder order);

    // What a header click does in the windows: the clicked column becomes the sort key,
    // sorting is switched on and the order flips (ascending becomes descending and back),
    // whichever column was sorted before.
    void sortByHeaderClick(int column);

signals:
    void ItemClick(controls::ListItem* item);
    void DblClick();
    void KeyUp(int keyCode, int shift);
    void KeyPress(int keyAscii);
    void ColumnClick(int column); // counted from 0, as SortKey

protected:
    void doItemsLayout() override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void widenOver(int firstRow, int endRow);
    void sortLater();
    void sortIfPending();
    void sortNow();

    bool sorted_ = false;
    bool sortPending_ = false;
    int sortKey_ = 0;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    QList<int> widthTwips_;
    ColumnWidening* widening_;
};

} // namespace controls
