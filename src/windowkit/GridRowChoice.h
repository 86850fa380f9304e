#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

namespace controls {
class Grid;
}

// A grid whose rows stand for stored records, each row's data its record number, beside entry
// fields that show one of them. A row the user picks (a click, an arrow key) is taken into
// the fields only once the entry in them is settled: `mayLeave` is the window's save question
// before an entry is given up. When it keeps the entry (Cancel, a refused save), the grid's
// current row goes back to the row of the entry shown, or to the row it was on before the
// pick, and the fields stay as they are. After a save the grid may be listed again; the picked
// record is then found by its number and its row made current, the focus staying in the grid.
// Whenever the grid is listed again (after a save, a delete, New), its current row follows the
// record the fields show once the listing is done, so that Down and the row beside it lead to
// the records next to it; that move picks nothing.
class GridRowChoice : public QObject {
public:
    struct Parts {
        controls::Grid* grid = nullptr;
        // The record number the fields show; 0 for an entry not stored yet.
        std::function<std::int64_t()> shownRecord;
        // Whether the entry in the fields may be given up (asking as the window does).
        std::function<bool()> mayLeave;
        // The record of a number into the fields.
        std::function<void(std::int64_t record)> take;
        // A click on the current row takes its record again as well (the fields emptied by
        // New since, say); otherwise only a change of row does.
        bool clickRetakes = false;
    };

    GridRowChoice(QObject* parent, Parts parts);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the pick of `row` was taken, or needed nothing; false when the entry was kept.
    bool pick(int row);
    // The row of a record number; -1 when the grid does not list it.
    int rowOf(std::int64_t record) const;
    // Asks for the current row to follow the record shown once the window's listing is done
    // (its row data is written after its rows).
    void followLater();
    void followShownRecord();

    Parts parts_;
    // The current row when the user last pressed a mouse button or a key on the grid.
    int rowBefore_ = -1;
    // Set while a pick is settled, so the grid's own moves meanwhile pick nothing.
    bool settling_ = false;
    // A press whose pick was refused: its click takes nothing either.
    bool pressRefused_ = false;
    bool followAsked_ = false;
};
