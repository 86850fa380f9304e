#pragma once

#include <QList>
#include <QStringList>
#include <QTreeView>

// A list view in report style for long lists filled at once: column headers with their widths
// in twips, and rows given as their text and sub-items, which the view reads as it shows them
// (no item is made for a row). One row is selected at most. Sorting is by one column, as
// ListView sorts: in the alphabet of the regional language without regard to letter case,
// rows that compare alike keeping their order; once on, it stays on across fillings.
namespace controls {

class ColumnWidening;
class ListRows;
class RowListModel;

class RowListView : public QTreeView {
    Q_OBJECT

public:
    explicit RowListView(QWidget* parent = nullptr);

    // Column headers. A width of -1 keeps the default width.
    void AddColumnHeader(const QString& text, int widthTwips = -1);
    void ClearColumnHeaders();
    int ColumnHeaderCount() const;
    QString ColumnHeaderText(int column) const;
    // The list widens by itself every column narrower than its header's text or a row's text
    // in it so that it shows them whole, whenever its rows are replaced (ColumnWidening.h); no
    // column narrows. A list then wider than its view scrolls sideways. Off, a window whose
    // printout fixes the widths keeps them.
    void setWidensColumnsToTexts(bool on);
    // Widens them now, over every row.
    void widenColumnsToTheirTexts();

    // Replaces the rows, each given as its text and sub-items in order; no row is selected.
    void setRows(QList<QStringList> rows);
    void setRows(ListRows rows);
    void ClearItems();
    int ItemCount() const;
    // A row's cell: the row counted from 1 in the order shown, column 0 for its text and k for
    // its sub-item k; empty beyond its cells.
    QString ItemText(int index, int column = 0) const;
    // The selected row counted from 1, 0 for none; setting 0 takes the selection off.
    int SelectedIndex() const;
    void setSelectedIndex(int index);
    // Where a row is drawn in the viewport.
    QRect itemRect(int index) const;

    bool Sorted() const { return sorted_; }
    int SortKey() const { return sortKey_; } // column, counted from 0
    Qt::SortOrder SortOrder() const { return sortOrder_; }
    // What a header click does in the windows: the clicked column becomes the sort key,
    // sorting is switched on and the order flips (ascending becomes descending and back),
    // whichever column was sorted before.
    void sortByHeaderClick(int column);

signals:
    void DblClick();
    void ColumnClick(int column); // counted from 0, as SortKey

protected:
    void doItemsLayout() override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void widenOver(int firstRow, int endRow);

    RowListModel* model_;
    ColumnWidening* widening_;
    bool sorted_ = false;
    int sortKey_ = 0;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

} // namespace controls
