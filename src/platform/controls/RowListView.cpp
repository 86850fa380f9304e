/*
 * Shows rows of texts in a flat list whose columns can be sorted and widened to their texts. The
 * view owns a table model that holds headers and rows; each change goes through the model, whose
 * signals keep the view and its selection in step. Rows are numbered from 1 towards callers, with
 * 0 for no selection, and from 0 inside the model. A header click is only announced by
 * ColumnClick; sorting starts with sortByHeaderClick, and the chosen column and direction are then
 * kept for rows set later.
 */
#include "platform/controls/RowListView.h"

#include "platform/controls/ColumnWidening.h"
#include "platform/controls/ListRows.h"
#include "platform/controls/RegionalOrder.h"
#include "platform/controls/ReportStyle.h"
#include "platform/controls/Twips.h"
#include "platform/controls/WidestText.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <algorithm>
#include <numeric>
#include <vector>

namespace controls {

// The rows and headers of a RowListView, read by the view as it draws.
class RowListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(headers_.size());
    }

    // No role but the text is answered, so every cell is drawn in the view's font, the one
    // widenOver measures with.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return cell(index.row(), index.column());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        return headers_.value(section);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                               : Qt::NoItemFlags;
    }

    QString cell(int row, int column) const { return rows_.cell(row, column); }
    const ListRows& rows() const { return rows_; }
    const QStringList& headers() const { return headers_; }

    void addHeader(const QString& text)
    {
        beginInsertColumns({}, int(headers_.size()), int(headers_.size()));
        headers_.append(text);
        endInsertColumns();
    }

    void clearHeaders()
    {
        // With no headers the last column to remove would be -1, a range beginRemoveColumns
        // doesn't accept.
        if (headers_.isEmpty())
            return;
        beginRemoveColumns({}, 0, int(headers_.size()) - 1);
        headers_.clear();
        endRemoveColumns();
    }

    void setRows(ListRows rows)
    {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }

    // Sorts the rows by a column's texts, keeping the selection on its row.
    void sortRows(int column, Qt::SortOrder order)
    {
        // Each row's text in the column, made once rather than at every comparison.
        std::vector<QString> keys(size_t(rows_.size()));
        for (size_t i = 0; i < keys.size(); ++i)
            keys[i] = rows_.cell(qsizetype(i), column);
        std::vector<qsizetype> places(keys.size());
        std::iota(places.begin(), places.end(), 0);
        // Descending order swaps the two keys instead of reversing the result, so rows with equal
        // texts keep their present order in both directions.
        std::stable_sort(places.begin(), places.end(), [&keys, order](qsizetype a, qsizetype b) {
            const QString& first = keys[size_t(order == Qt::AscendingOrder ? a : b)];
            const QString& second = keys[size_t(order == Qt::AscendingOrder ? b : a)];
            return compareInRegionalOrder(first, second, Qt::CaseInsensitive) < 0;
        });
        // The selection model turns its ranges into persistent indexes on this signal, so it must
        // come before the rows move and before the list of those indexes is read below.
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        rows_.reorder(places);
        // `places` gives the old row for each new place; this is its inverse, the new place of
        // each old row. Texts c, a, b sorted ascending give places 1, 2, 0 and newPlace 2, 0, 1,
        // so a selection on c moves from row 0 to row 2.
        std::vector<int> newPlace(places.size());
        for (size_t i = 0; i < places.size(); ++i)
            newPlace[size_t(places[i])] = int(i);
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex& index : before)
            after.append(this->index(newPlace[size_t(index.row())], index.column()));
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

private:
    QStringList headers_;
    ListRows rows_;
};

RowListView::RowListView(QWidget* parent)
    : QTreeView(parent), model_(new RowListModel(this)),
      widening_(
          new ColumnWidening(*this, [this](int firstRow, int endRow, bool) { widenOver(firstRow, endRow); }))
{
    setModel(model_);
    applyReportStyle(*this);
    widening_->watch(*model_);
    connect(header(), &QHeaderView::sectionClicked, this, &RowListView::ColumnClick);
}

void RowListView::AddColumnHeader(const QString& text, int widthTwips)
{
    model_->addHeader(text);
    // A negative width leaves the new column at the header's default size.
    if (widthTwips >= 0)
        header()->resizeSection(ColumnHeaderCount() - 1, twipsToPixels(widthTwips));
}

void RowListView::ClearColumnHeaders()
{
    model_->clearHeaders();
}

int RowListView::ColumnHeaderCount() const
{
    return int(model_->headers().size());
}

QString RowListView::ColumnHeaderText(int column) const
{
    return model_->headers().value(column);
}

void RowListView::setWidensColumnsToTexts(bool on)
{
    widening_->setEnabled(on);
}

void RowListView::widenColumnsToTheirTexts()
{
    widenOver(0, ItemCount());
}

void RowListView::doItemsLayout()
{
    // Columns are widened before the base class lays out the rows, so that layout already finds
    // the new widths.
    widening_->widenShown();
    QTreeView::doItemsLayout();
}

void RowListView::widenOver(int firstRow, int endRow)
{
    const ListRows& rows = model_->rows();
    for (int column = 0; column < ColumnHeaderCount(); ++column) {
        WidestText widest(font());
        // `endRow` is exclusive and may lie past the last row; it is cut to the rows present.
        for (qsizetype row = firstRow; row < std::min<qsizetype>(endRow, rows.size()); ++row)
            widest.add(rows.utf8(row, column));
        widenColumnToTexts(*this, column, widest.width());
    }
}

void RowListView::setRows(QList<QStringList> rows)
{
    setRows(ListRows::fromLists(rows));
}

// The model reset drops the selection. Once a column has been sorted, new rows are put in that
// same order at once, so they may not stand in the order they were given.
void RowListView::setRows(ListRows rows)
{
    model_->setRows(std::move(rows));
    if (sorted_)
        model_->sortRows(sortKey_, sortOrder_);
}

void RowListView::ClearItems()
{
    model_->setRows({});
}

int RowListView::ItemCount() const
{
    return model_->rowCount();
}

QString RowListView::ItemText(int index, int column) const
{
    return model_->cell(index - 1, column);
}

int RowListView::SelectedIndex() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? 0 : rows.first().row() + 1;
}

void RowListView::setSelectedIndex(int index)
{
    // An index outside 1 to ItemCount(), 0 included, clears the selection instead of being
    // ignored.
    if (index < 1 || index > ItemCount()) {
        clearSelection();
        return;
    }
    const QModelIndex row = model_->index(index - 1, 0);
    setCurrentIndex(row);
    // Selects the row across all columns and drops any other, whatever setCurrentIndex selected.
    selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QRect RowListView::itemRect(int index) const
{
    return visualRect(model_->index(index - 1, 0));
}

void RowListView::sortByHeaderClick(int column)
{
    // The direction flips at every call, also when the column is not the one sorted last.
    sortKey_ = column;
    sorted_ = true;
    sortOrder_ = sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    model_->sortRows(sortKey_, sortOrder_);
}

void RowListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class handles the click first, so its own work on the event is done when DblClick
    // is emitted.
    QTreeView::mouseDoubleClickEvent(event);
    emit DblClick();
}

} // namespace controls
