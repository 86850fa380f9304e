#pragma once

#include <QObject>

class QLineEdit;

namespace controls {
class Grid;
}

// The in-cell editor of a grid's one editable column: a borderless text box laid over the
// current cell when it is clicked or chosen, whose every key writes its text into the cell;
// Enter and Down move it one row down, Up one row up (never above the first data row), and it
// hides when it loses the focus. The visit window's test results and the control calendar's
// days use it.
class GridCellEditor : public QObject {
    Q_OBJECT

public:
    GridCellEditor(controls::Grid& grid, QLineEdit& editor, int column, int firstRow);

    // Shows the editor over the current cell when it is in the editable column.
    void show();
    // Moves one row for Enter, Down or Up; false for any other key.
    bool move(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    controls::Grid& grid_;
    QLineEdit& editor_;
    int column_;
    int firstRow_;
};
