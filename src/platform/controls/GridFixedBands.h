#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

class QTableView;

// Keeps a grid's fixed rows and columns in view while its cells scroll: when the grid is
// scrolled down, a band showing the fixed rows lies over the top of its cell area; when
// scrolled right, a band showing the fixed columns lies over the left; a corner band shows
// the cells that are fixed both ways. The bands draw from the grid's own model and let
// the mouse through to the grid, which asks them which cell lies under the pointer.
namespace controls {

class GridFixedBands : public QObject {
    Q_OBJECT

public:
    explicit GridFixedBands(QTableView* grid);
    // Stops watching the grid; the grid deletes its bands first thing in its destructor,
    // while it is still whole.
    ~GridFixedBands() override;

    void setFixed(int rows, int columns);
    void setColumnWidth(int column, int pixels);

    // Places, scrolls and shows or hides the bands after any change of the grid's size,
    // scrolling or fixed rows and columns.
    void update();

    // The cell of a band under a point of the grid's viewport; false when no band is there.
    bool cellAt(QPoint viewportPosition, int* row, int* column) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* makeBand();
    // Places a band and shows or hides it; a band not made yet is made when it is to be shown.
    void placeBand(QTableView*& band, const QRect& place, bool shown);

    QTableView* grid_;
    QTableView* top_ = nullptr;
    QTableView* left_ = nullptr;
    QTableView* corner_ = nullptr;
    int fixedRows_ = 0;
    int fixedColumns_ = 0;
};

} // namespace controls
