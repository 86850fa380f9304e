#pragma once

#include "services/PersonIndex.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class QListWidget;

// The card's find list filled a slice at a time, so that a keystroke costs what it shows, not
// what the registry holds: the first names of the typed text's stretch are read, added and
// measured at once, the rest a slice at a time while the event loop is idle, and at once as far
// as the list is scrolled or a key moves the highlight. Each slice is a query of its own
// (`namesBeginningWith` after the last name read), so no reading stays open between slices.
// Emptying the list (a new lookup, the name box emptied or left) ends the reading of the old
// stretch.
class FindListFeed : public QObject {
public:
    // `widened` is called when a slice read later widens the widest name measured.
    FindListFeed(QListWidget& list, std::function<void()> widened);

    // The list filled anew with the first names beginning with `typed`; the list is left as it
    // was when they cannot be read.
    void start(const QString& typed, NameMatching matching);
    // Reads on until the list holds at least `rows` names, or all of the stretch's when `rows`
    // is below 0.
    void reach(int rows);
    // Whether every name of the stretch is in the list.
    bool complete() const { return complete_; }
    // The room the widest name in the list needs in its font, in pixels.
    qreal widestName() const { return widest_; }

    // The names read at once, a few screenfuls, and those of each later slice.
    static constexpr int firstSlice = 64;
    static constexpr int laterSlice = 2000;

private:
    void add(const NameSlice& slice);
    // Reads the next `limit` rows of the index, every one left where `limit` is below 0.
    void readSlice(int limit = laterSlice);
    void stop();

    QListWidget& list_;
    std::function<void()> widened_;
    QTimer idle_;
    QString typed_;
    NameMatching matching_ = NameMatching::Plain;
    QString last_;
    bool complete_ = true;
    bool filling_ = false;
    qreal widest_ = 0;
};
