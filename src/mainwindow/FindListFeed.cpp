#include "mainwindow/FindListFeed.h"

#include "core/IgnoringFailure.h"
#include "platform/controls/WidestText.h"

#include <QListWidget>
#include <QScrollBar>
#include <algorithm>

FindListFeed::FindListFeed(QListWidget& list, std::function<void()> widened)
    : QObject(&list), list_(list), widened_(std::move(widened))
{
    idle_.setSingleShot(true);
    idle_.setInterval(0);
    connect(&idle_, &QTimer::timeout, this, [this] {
        readSlice();
        if (!complete_)
            idle_.start();
    });
    // The list emptied by anyone but the feed ends the old stretch's reading.
    const auto emptied = [this] {
        if (!filling_) {
            stop();
            widest_ = 0;
        }
    };
    connect(list.model(), &QAbstractItemModel::modelAboutToBeReset, this, emptied);
    connect(list.model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, emptied);
    // Scrolled to its bottom, the list reads its end; scrolled near the gap, the names of it.
    connect(list.verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (complete_ || keepingPlace_)
            return;
        const QScrollBar& bar = *list_.verticalScrollBar();
        if (endFrom_.isEmpty() && value >= bar.maximum())
            reachEnd();
        readWhereShown();
    });
}

void FindListFeed::stop()
{
    complete_ = true;
    endFrom_.clear();
    idle_.stop();
}

void FindListFeed::start(const QString& typed, NameMatching matching)
{
    const NameSlice first = namesBeginningWith(typed, matching, QString(), firstSlice);
    stop();
    filling_ = true;
    list_.clear();
    filling_ = false;
    typed_ = typed;
    matching_ = matching;
    widest_ = 0;
    front_ = 0;
    insert(0, first);
    front_ = int(first.names.size());
    last_ = first.last;
    complete_ = first.complete;
    if (!complete_)
        idle_.start();
}

void FindListFeed::insert(int at, const NameSlice& slice)
{
    if (slice.names.isEmpty())
        return;
    controls::WidestText widest(list_.font());
    for (const QString& name : slice.names)
        widest.add(name);
    // A name shown at or below the place keeps its place on the screen: the rows above it grow
    // by the names put in.
    QListWidgetItem* top = list_.itemAt(0, 0);
    const bool above = top != nullptr && list_.row(top) >= at;
    list_.insertItems(at, slice.names);
    if (above) {
        keepingPlace_ = true;
        list_.scrollToItem(top, QAbstractItemView::PositionAtTop);
        keepingPlace_ = false;
    }
    if (widest.width() > widest_) {
        const bool first = widest_ == 0;
        widest_ = widest.width();
        if (!first && widened_)
            widened_();
    }
}

void FindListFeed::readSlice(int limit)
{
    if (complete_)
        return;
    // A slice that cannot be read ends the reading: the list keeps the names read so far.
    bool read = false;
    ignoringFailure([&] {
        const NameSlice slice = namesBeginningWith(typed_, matching_, last_, limit, endFrom_);
        insert(front_, slice);
        front_ += int(slice.names.size());
        last_ = slice.last.isEmpty() ? last_ : slice.last;
        // The front met the end's names: the gap is closed.
        if (slice.complete)
            stop();
        read = true;
    });
    if (!read)
        stop();
}

void FindListFeed::reachEnd()
{
    if (complete_ || !endFrom_.isEmpty())
        return;
    bool read = false;
    ignoringFailure([&] {
        const NameSlice end = lastNamesBeginningWith(typed_, matching_, last_, firstSlice);
        insert(int(list_.count()), end);
        if (end.complete) {
            // The end's reading came back to the front: nothing is left between.
            front_ = int(list_.count());
            stop();
        } else {
            endFrom_ = end.last;
        }
        read = true;
    });
    if (!read)
        stop();
}

void FindListFeed::reachBelow(int row, int rows)
{
    // Only a row of the front's names has the names not read yet below it; the end's names
    // follow one another.
    while (!complete_ && row < front_ && row + rows >= front_)
        readSlice();
}

int FindListFeed::reachAbove(int row, int rows)
{
    // Only a row of the end's names has the gap above it.
    while (!complete_ && !endFrom_.isEmpty() && row >= front_ && row - rows < front_) {
        const int before = int(list_.count());
        readSlice();
        row += int(list_.count()) - before;
    }
    return row;
}

void FindListFeed::readWhereShown()
{
    if (complete_ || endFrom_.isEmpty())
        return;
    // The rows shown, and a screenful either side.
    const QListWidgetItem* top = list_.itemAt(0, 0);
    const QListWidgetItem* bottom = list_.itemAt(0, std::max(list_.viewport()->height() - 1, 0));
    const int first = top != nullptr ? list_.row(top) : 0;
    const int last = bottom != nullptr ? list_.row(bottom) : first;
    const int margin = last - first + 1;
    if (front_ >= first - margin && front_ <= last + margin)
        readSlice();
}
