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
//
// The end of the list is reached without the names before it: End, or the list scrolled to its
// bottom, reads the stretch's last names from its end (`lastNamesBeginningWith`) and puts them
// at the list's end. The names between, the gap, are then read from the front as before, up to
// the first name the end's reading met, and put in their place above the end's names, while the
// event loop is idle or as soon as the highlight or the rows shown come to them; a name shown
// keeps its place on the screen when names join above it. Once complete, the list holds the
// names a reading of the whole stretch gives, in the same order.
//
// Emptying the list (a new lookup, the name box emptied or left) ends the reading of the old
// stretch.
class FindListFeed : public QObject {
public:
    // `widened` is called when a slice read later widens the widest name measured.
    FindListFeed(QListWidget& list, std::function<void()> widened);

    // The list filled anew with the first names beginning with `typed`; the list is left as it
    // was when they cannot be read.
    void start(const QString& typed, NameMatching matching);
    // Reads on until the `rows` rows below row `row` are the names that follow it in the
    // stretch (as far as there are any).
    void reachBelow(int row, int rows);
    // Reads the stretch's last names, unless the list holds them; the last row is then the
    // stretch's last name.
    void reachEnd();
    // Reads on until the `rows` rows above row `row` are the names that come before it in the
    // stretch (as far as there are any); returns the row's place afterwards, which names read
    // above it move down.
    int reachAbove(int row, int rows);
    // Whether every name of the stretch is in the list.
    bool complete() const { return complete_; }
    // The room the widest name in the list needs in its font, in pixels.
    qreal widestName() const { return widest_; }

    // The names read at once, a few screenfuls, and those of each later slice.
    static constexpr int firstSlice = 64;
    static constexpr int laterSlice = 2000;

private:
    // Puts a slice's names in the list at row `at`, measured.
    void insert(int at, const NameSlice& slice);
    // Reads the next `limit` rows of the index after the names read from the front into the gap.
    void readSlice(int limit = laterSlice);
    // Reads a slice when the rows shown come near the gap.
    void readWhereShown();
    void stop();

    QListWidget& list_;
    std::function<void()> widened_;
    QTimer idle_;
    QString typed_;
    NameMatching matching_ = NameMatching::Plain;
    // The last name of the index read from the front; the front's names fill rows 0 to front_ - 1.
    QString last_;
    int front_ = 0;
    // The first name of the index the end's reading met (empty: the end is not read apart);
    // the end's names fill the rows from front_ on.
    QString endFrom_;
    bool complete_ = true;
    bool filling_ = false;
    bool keepingPlace_ = false;
    qreal widest_ = 0;
};
