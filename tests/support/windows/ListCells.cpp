#include "support/windows/ListCells.h"

#include "platform/controls/ColumnWidening.h"
#include "support/windows/EveryPage.h"
#include "support/windows/GridCells.h"
#include "support/windows/ProgramControl.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QListView>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTreeView>
#include <cmath>

namespace windowtest {
namespace {

// A list of the program the window shows: a list view, list box or tree named by the program
// (the grids have their own check; a combo box's or a completer's list is a window of its own).
bool isShownList(const QAbstractItemView* view, const QWidget& window)
{
    return isControlInItsWindow(view) && qobject_cast<const QTableView*>(view) == nullptr &&
           view->model() != nullptr && view->window() == &window && view->isVisibleTo(&window);
}

// A list laid out as it shows: a list sized while its window was hidden gets its resize event,
// and its rows and scroll bars are laid out at once rather than when the event loop next runs.
// A scroll bar that appears narrows the room of the rows, which may call for the other one: the
// rows are laid out again until both have settled.
void layOut(QAbstractItemView& view)
{
    if (view.testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent resized(view.size(), view.size());
        QCoreApplication::sendEvent(&view, &resized);
    }
    QSize room;
    for (int pass = 0; pass < 3 && room != view.viewport()->size(); ++pass) {
        room = view.viewport()->size();
        view.doItemsLayout();
    }
}

// How far to the right the list's rows can be brought into view: the viewport's width, and what
// its horizontal scroll bar scrolls beyond it.
int reachableWidth(const QAbstractItemView& view)
{
    const QScrollBar* bar = view.horizontalScrollBar();
    const bool scrolls = view.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && bar != nullptr;
    return view.viewport()->width() + (scrolls ? bar->maximum() : 0);
}

// Whether the list's vertical scroll bar brings every row into view; else a row shows only
// within the viewport's height.
bool scrollsDown(const QAbstractItemView& view)
{
    const QScrollBar* bar = view.verticalScrollBar();
    return view.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && bar != nullptr && bar->maximum() > 0;
}

void checkCell(const QAbstractItemView& view, const QModelIndex& index, int reach, QStringList& faults)
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.trimmed().isEmpty() || index.data(Qt::ToolTipRole).toString() == text)
        return;
    const QString name = QStringLiteral("%1 row %2 column %3 \"%4\"")
                             .arg(view.objectName())
                             .arg(index.row())
                             .arg(index.column())
                             .arg(text);
    // Where the cell lies among the rows, the list scrolled to its left end.
    const QRect cell = view.visualRect(index).translated(view.horizontalScrollBar()->value(), 0);
    if (cell.width() <= 0)
        return;
    const auto* list = qobject_cast<const QListView*>(&view);
    const auto* tree = qobject_cast<const QTreeView*>(&view);
    const bool wraps = (list && list->wordWrap()) || (tree && tree->wordWrap());
    const CellRoom room = roomOf(view, index, cell, wraps);
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QSizeF needed = textSize(QFontMetricsF(room.font), shown);
    if (needed.width() > room.room.width() || needed.height() > room.room.height())
        faults << name + QStringLiteral(" needs %1 x %2 px, has %3 x %4")
                             .arg(needed.width(), 0, 'f', 1)
                             .arg(needed.height(), 0, 'f', 1)
                             .arg(room.room.width())
                             .arg(room.room.height());
    // The text begins after what stands before it in the cell (a picture, a check box, the
    // margin) and ends within the margin after it.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const int textEnd = std::min(cell.right() + 1 - margin, cell.left() + cell.width() - room.room.width() -
                                                                margin + int(std::ceil(needed.width())));
    if (needed.width() <= room.room.width() && textEnd > reach)
        faults << name + QStringLiteral(" ends at %1 px, the list shows %2 px and scrolls no further")
                             .arg(textEnd)
                             .arg(reach);
    // A row below the list's bottom edge (under its horizontal scroll bar) that no vertical scroll
    // bar brings into view, or higher than the list shows rows at all.
    if (cell.height() > view.viewport()->height())
        faults << name + QStringLiteral(" is %1 px high, the list shows %2 px of its rows")
                             .arg(cell.height())
                             .arg(view.viewport()->height());
    else if (!scrollsDown(view) && cell.bottom() + 1 > view.viewport()->height())
        faults << name + QStringLiteral(" ends %1 px down, the list shows %2 px and scrolls no further")
                             .arg(cell.bottom() + 1)
                             .arg(view.viewport()->height());
}

// The rows under `parent` that the list shows, each cell of its shown columns.
void checkRows(const QAbstractItemView& view, const QModelIndex& parent, int reach, QStringList& faults)
{
    const QAbstractItemModel& model = *view.model();
    const auto* tree = qobject_cast<const QTreeView*>(&view);
    const auto* list = qobject_cast<const QListView*>(&view);
    for (int row = 0; row < model.rowCount(parent); ++row) {
        if ((tree && tree->isRowHidden(row, parent)) || (list && list->isRowHidden(row)))
            continue;
        for (int column = 0; column < model.columnCount(parent); ++column) {
            if (list && column != list->modelColumn())
                continue;
            if (tree && tree->isColumnHidden(column))
                continue;
            checkCell(view, model.index(row, column, parent), reach, faults);
        }
        const QModelIndex first = model.index(row, 0, parent);
        if (tree && model.hasChildren(first) && tree->isExpanded(first))
            checkRows(view, first, reach, faults);
    }
}

void checkList(QAbstractItemView& view, QStringList& faults)
{
    layOut(view);
    if (const auto* tree = qobject_cast<const QTreeView*>(&view))
        faults << narrowColumnHeaders(*tree, tree->header());
    checkRows(view, view.rootIndex(), reachableWidth(view), faults);
}

} // namespace

QStringList narrowColumnHeaders(const QWidget& list, const QHeaderView* header)
{
    QStringList faults;
    if (header == nullptr || !header->isVisibleTo(&list) || header->model() == nullptr)
        return faults;
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section) || header->sectionSize(section) <= 0)
            continue;
        const QString text = header->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
        if (text.isEmpty() ||
            header->model()->headerData(section, Qt::Horizontal, Qt::ToolTipRole).toString() == text)
            continue;
        // The room the header draws the text in: the section less the header's margins and
        // the sort indicator's arrow.
        QStyleOptionHeader option;
        option.initFrom(header);
        option.rect = QRect(0, 0, header->sectionSize(section), header->height());
        option.section = section;
        option.text = text;
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
            option.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder
                                       ? QStyleOptionHeader::SortDown
                                       : QStyleOptionHeader::SortUp;
        const QRect room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
        const qreal needed = QFontMetricsF(header->font()).horizontalAdvance(text);
        if (needed > room.width())
            faults << QStringLiteral("%1 header %2 \"%3\" needs %4 px, has %5")
                          .arg(list.objectName())
                          .arg(section)
                          .arg(text)
                          .arg(needed, 0, 'f', 1)
                          .arg(room.width());
    }
    return faults;
}

QStringList cutListCells(QWidget& window)
{
    // What the lists still had to do once filled (their columns widened) done, as the user
    // sees them once the window has shown.
    for (controls::ColumnWidening* widening : window.findChildren<controls::ColumnWidening*>())
        widening->widenNow();
    QStringList faults;
    onEveryPage(window, [&window, &faults](const QString&) {
        for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
            if (!isShownList(view, window))
                continue;
            QStringList cut;
            checkList(*view, cut);
            for (const QString& fault : cut)
                faults << fault;
        }
    });
    faults.removeDuplicates();
    return faults;
}

} // namespace windowtest
