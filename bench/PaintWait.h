// Waiting for a paint as the user waits for it: the widgets watched note their paints, and the
// event loop runs as it runs after a keystroke or a click until each of them has painted.

#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <initializer_list>

namespace benchfixtures {

// Notes the paints of the widgets it watches. A watch may end before or after its widgets: Qt
// drops an event filter whose object is gone.
class PaintWatch : public QObject {
public:
    void watch(QWidget& widget) { widget.installEventFilter(this); }
    void forget() { painted_.clear(); }
    bool painted(const QWidget& widget) const { return painted_.contains(&widget); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted_.insert(watched);
        return false;
    }

private:
    QSet<const QObject*> painted_;
};

// Runs the event loop until each of the widgets has painted: the layouts and paints asked for,
// and whatever the event loop takes up before them. False when one has not painted within
// `waitMs` milliseconds.
inline bool untilPainted(const PaintWatch& watch, std::initializer_list<const QWidget*> widgets,
                         qint64 waitMs = 2000)
{
    QElapsedTimer waited;
    waited.start();
    const auto allPainted = [&] {
        return std::all_of(widgets.begin(), widgets.end(), [&](const QWidget* w) { return watch.painted(*w); });
    };
    while (!allPainted() && waited.elapsed() < waitMs) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return allPainted();
}

// Lets the event loop run what was left for idle moments; returns the longest turn, in
// milliseconds, and adds the time of all of them to `total`.
inline double runIdleWork(double* total = nullptr)
{
    double longest = 0;
    // Idle once a few turns in a row find next to nothing to do; the bound on the turns only
    // ends work that never stops (a large list filled in idle turns takes many).
    for (int quiet = 0, turn = 0; quiet < 5 && turn < 1000000; ++turn) {
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        longest = std::max(longest, ms);
        if (total != nullptr)
            *total += ms;
        quiet = ms < 0.1 ? quiet + 1 : 0;
    }
    return longest;
}

} // namespace benchfixtures
