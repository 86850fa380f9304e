/*
 * Collects the row ranges a model reports as added or changed into a single pending range, and
 * hands parts of it to a widening callback at chosen moments. A change goes through note(), which
 * merges it and queues one widenShown(); that call, or a paint of the viewport arriving first,
 * measures the rows in sight and starts a chain of zero-delay timers for the rest. The pending
 * flag tells every step whether work is left, so a step that comes late simply returns.
 * keepRowsWhole() applies this to a list view, with the grid size as the width to widen.
 */
#include "platform/controls/ColumnWidening.h"

#include "platform/controls/WidestText.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QListView>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace controls {

ColumnWidening::ColumnWidening(QAbstractItemView& view, Widen widen)
    : QObject(&view), view_(view), widen_(std::move(widen))
{
    // Font changes are delivered to the view but paints to its viewport, so both are filtered.
    view.installEventFilter(this);
    view.viewport()->installEventFilter(this);
    viewport_ = view.viewport();
}

void ColumnWidening::setEnabled(bool on)
{
    enabled_ = on;
    // A call already queued or a timer already running still arrives, finds nothing pending and
    // returns. The dropped range is not restored by switching on again.
    if (!on)
        pending_ = false;
}

void ColumnWidening::noteAll()
{
    // The model watched, not the view's: the base widget's destructor deletes the model, whose
    // last reset comes here when the view is a plain widget already.
    note(0, model_ != nullptr ? model_->rowCount() : 0, true);
}

// Rows are half-open, firstRow to endRow - 1. Merging keeps one span, so rows 5 to 9 and then row
// 20 become 5 to 20, the rows between included.
void ColumnWidening::note(int firstRow, int endRow, bool header)
{
    if (!enabled_)
        return;
    if (!pending_) {
        firstRow_ = firstRow;
        endRow_ = endRow;
        header_ = header;
        pending_ = true;
    } else {
        firstRow_ = std::min(firstRow_, firstRow);
        endRow_ = std::max(endRow_, endRow);
        header_ = header_ || header;
    }
    // At most one call is queued at a time, so filling a list row by row leads to one widening
    // after the fill.
    if (!posted_) {
        posted_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                posted_ = false;
                widenShown();
            },
            Qt::QueuedConnection);
    }
}

namespace {

// The rows of a slice measured while the event loop is idle: a few milliseconds.
constexpr int sliceRows = 2000;
// The rows at the top always measured with those shown: a grid's fixed rows stay in sight.
constexpr int topRows = 3;

} // namespace

void ColumnWidening::widenOver(int firstRow, int endRow)
{
    // The flag is taken before the callback runs, so the headers are measured with the first part
    // only and not again with each slice. An empty range still goes through when the headers are
    // wanted.
    const bool header = header_;
    header_ = false;
    if (endRow > firstRow || header)
        widen_(firstRow, std::max(endRow, firstRow), header);
}

void ColumnWidening::widenNow()
{
    if (!pending_)
        return;
    // Cleared before the callback, so a change noted while it runs starts a fresh range instead of
    // being lost.
    pending_ = false;
    const int rows = view_.model() != nullptr ? view_.model()->rowCount() : 0;
    widenOver(firstRow_, std::min(endRow_, rows));
}

void ColumnWidening::widenShown()
{
    if (!pending_)
        return;
    const int rows = view_.model() != nullptr ? view_.model()->rowCount() : 0;
    // Rows may have been removed since they were noted; the end is cut to what the model holds
    // now.
    endRow_ = std::min(endRow_, rows);
    if (endRow_ - firstRow_ <= sliceRows) {
        widenNow();
        return;
    }
    // indexAt gives row -1 where no item lies, as below the last row of a short list.
    int top = view_.indexAt(QPoint(0, 0)).row();
    int bottom = view_.indexAt(QPoint(0, std::max(view_.viewport()->height() - 1, 0))).row();
    if (top < 0)
        top = 0;
    if (bottom < 0)
        bottom = std::min(rows, top + sliceRows) - 1;
    // With rows 0 to 9999 noted and 40 to 69 in sight, this measures 0 to 2 and then 40 to 69. The
    // range stays pending whole, so the slices pass over these rows too.
    widenOver(firstRow_, std::min(endRow_, firstRow_ + topRows));
    widenOver(std::max(firstRow_, top), std::min(endRow_, bottom + 1));
    if (!sliceAsked_) {
        sliceAsked_ = true;
        QTimer::singleShot(0, this, &ColumnWidening::widenSlice);
    }
}

void ColumnWidening::widenSlice()
{
    // Reset first so that a later widenShown() can ask again; while it is set, one timer at most
    // is under way.
    sliceAsked_ = false;
    if (!pending_)
        return;
    const int rows = view_.model() != nullptr ? view_.model()->rowCount() : 0;
    endRow_ = std::min(endRow_, rows);
    const int end = std::min(endRow_, firstRow_ + sliceRows);
    widenOver(firstRow_, end);
    // With 5000 rows the slices are 0 to 1999, 2000 to 3999 and 4000 to 4999. A paint in between
    // may finish the last 2000 or fewer at once.
    firstRow_ = end;
    if (firstRow_ >= endRow_) {
        pending_ = false;
        return;
    }
    sliceAsked_ = true;
    QTimer::singleShot(0, this, &ColumnWidening::widenSlice);
}

// A filter runs before the watched object handles the event, so the columns are already wide when
// the paint goes on.
bool ColumnWidening::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport is compared as noted at the start: the view is not asked while an event comes
    // from its destructor, when it is a plain widget already.
    if (event->type() == QEvent::Paint && watched == viewport_)
        widenShown();
    else if (event->type() == QEvent::FontChange && watched == &view_)
        noteAll();
    return QObject::eventFilter(watched, event);
}

// Only connects: rows the model already holds are not noted until a signal or noteAll() covers
// them.
void ColumnWidening::watch(const QAbstractItemModel& model)
{
    model_ = &model;
    connect(&model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) {
                // Only top-level rows are measured; the signal's last row is inclusive, hence the
                // + 1.
                if (!parent.isValid())
                    note(first, last + 1, false);
            });
    connect(&model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                if (!topLeft.parent().isValid())
                    note(topLeft.row(), bottomRight.row() + 1, false);
            });
    connect(&model, &QAbstractItemModel::modelReset, this, &ColumnWidening::noteAll);
    // Rows sorted or taken out move the rows still to be measured: all are measured then.
    const auto moved = [this] {
        // With nothing pending every row has been measured, and moving rows needs no wider column.
        if (pending_)
            noteAll();
    };
    connect(&model, &QAbstractItemModel::layoutChanged, this, moved);
    connect(&model, &QAbstractItemModel::rowsRemoved, this, moved);
    connect(&model, &QAbstractItemModel::columnsInserted, this, &ColumnWidening::noteAll);
    // An empty row range asks for the headers alone. Merged with pending rows 500 to 599 it
    // stretches them to 0 to 599, which costs time but changes no width.
    connect(&model, &QAbstractItemModel::headerDataChanged, this, [this] { note(0, 0, true); });
}

namespace {

int checkRoom(const QListView& list)
{
    return list.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &list) +
           list.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &list);
}

} // namespace

// The list must have its model already, since the model is watched here. The helper becomes the
// list's child and is deleted with it.
void keepRowsWhole(QListView& list)
{
    list.setUniformItemSizes(true);
    auto* widening = new ColumnWidening(list, [&list](int firstRow, int endRow, bool) {
        const QAbstractItemModel* model = list.model();
        WidestText widest(list.font());
        bool checkable = false;
        for (int row = firstRow; row < endRow; ++row) {
            const QModelIndex index = model->index(row, list.modelColumn());
            widest.add(index.data(Qt::DisplayRole).toString());
            checkable = checkable || index.data(Qt::CheckStateRole).isValid();
        }
        // A reset to no rows still calls this for the headers, and without a row there is no
        // height to ask for.
        if (model->rowCount() == 0)
            return;
        const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
        // For example, a text 120.3 wide with a margin of 3 needs 121 + 6 = 127; with a check box
        // taking 17 it needs 17 + 3 more, 147.
        const int width =
            int(std::ceil(widest.width())) + 2 * margin + (checkable ? checkRoom(list) + margin : 0);
        // The grid size set earlier serves as the width reached so far, so a later slice of
        // shorter names leaves it alone.
        const QSize row = list.gridSize().isValid() ? list.gridSize() : QSize(0, list.sizeHintForRow(0));
        if (width > row.width())
            list.setGridSize(QSize(width, row.height()));
    });
    widening->watch(*list.model());
}

} // namespace controls
