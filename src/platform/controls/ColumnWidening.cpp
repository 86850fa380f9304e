#include "platform/controls/ColumnWidening.h"

#include "platform/controls/WidestText.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QListView>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace controls {

ColumnWidening::ColumnWidening(QAbstractItemView& view, Widen widen)
    : QObject(&view), view_(view), widen_(std::move(widen))
{
    view.installEventFilter(this);
    view.viewport()->installEventFilter(this);
}

void ColumnWidening::setEnabled(bool on)
{
    enabled_ = on;
    if (!on)
        pending_ = false;
}

void ColumnWidening::noteAll()
{
    note(0, view_.model() != nullptr ? view_.model()->rowCount() : 0, true);
}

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
    if (!posted_) {
        posted_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                posted_ = false;
                widenNow();
            },
            Qt::QueuedConnection);
    }
}

void ColumnWidening::widenNow()
{
    if (!pending_)
        return;
    pending_ = false;
    const int rows = view_.model() != nullptr ? view_.model()->rowCount() : 0;
    const int end = std::min(endRow_, rows);
    if (end > firstRow_ || header_)
        widen_(firstRow_, std::max(end, firstRow_), header_);
}

bool ColumnWidening::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_.viewport() && event->type() == QEvent::Paint)
        widenNow();
    else if (watched == &view_ && event->type() == QEvent::FontChange)
        noteAll();
    return QObject::eventFilter(watched, event);
}

void ColumnWidening::watch(const QAbstractItemModel& model)
{
    connect(&model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (!parent.isValid())
                    note(first, last + 1, false);
            });
    connect(&model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                if (!topLeft.parent().isValid())
                    note(topLeft.row(), bottomRight.row() + 1, false);
            });
    connect(&model, &QAbstractItemModel::modelReset, this, &ColumnWidening::noteAll);
    connect(&model, &QAbstractItemModel::columnsInserted, this, &ColumnWidening::noteAll);
    connect(&model, &QAbstractItemModel::headerDataChanged, this, [this] { note(0, 0, true); });
}

namespace {

int checkRoom(const QListView& list)
{
    return list.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &list) +
           list.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &list);
}

} // namespace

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
        if (model->rowCount() == 0)
            return;
        const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
        const int width =
            int(std::ceil(widest.width())) + 2 * margin + (checkable ? checkRoom(list) + margin : 0);
        const QSize row = list.gridSize().isValid() ? list.gridSize() : QSize(0, list.sizeHintForRow(0));
        if (width > row.width())
            list.setGridSize(QSize(width, row.height()));
    });
    widening->watch(*list.model());
}

} // namespace controls
