#include "mainwindow/FindListFeed.h"

#include "core/IgnoringFailure.h"
#include "platform/controls/WidestText.h"

#include <QListWidget>
#include <QScrollBar>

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
    // Scrolled near the end of the names read, the next slice is read before it shows.
    connect(list.verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        const QScrollBar& bar = *list_.verticalScrollBar();
        if (!complete_ && value >= bar.maximum() - bar.pageStep())
            readSlice();
    });
}

void FindListFeed::stop()
{
    complete_ = true;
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
    add(first);
    if (!complete_)
        idle_.start();
}

void FindListFeed::add(const NameSlice& slice)
{
    controls::WidestText widest(list_.font());
    for (const QString& name : slice.names)
        widest.add(name);
    list_.addItems(slice.names);
    last_ = slice.last;
    complete_ = slice.complete;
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
        add(namesBeginningWith(typed_, matching_, last_, limit));
        read = true;
    });
    if (!read)
        stop();
}

void FindListFeed::reach(int rows)
{
    // Every name left is read in one pass, not slice by slice.
    if (rows < 0)
        readSlice(-1);
    while (!complete_ && list_.count() < rows)
        readSlice();
}
