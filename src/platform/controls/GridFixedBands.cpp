/*
 * Lays up to three extra table views over a scrolled grid so that its fixed rows and columns stay
 * visible. Everything leads to update: the grid's scroll bars, a resize of its viewport, and
 * changes of the fixed counts or column widths. It measures the fixed part from the grid, places
 * each band through placeBand, which creates it on first showing, and copies the scroll positions
 * across. cellAt answers from the same band geometry, so pointer and picture agree.
 */
#include "platform/controls/GridFixedBands.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace controls {

GridFixedBands::GridFixedBands(QTableView* grid) : QObject(grid), grid_(grid)
{
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, &GridFixedBands::update);
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &GridFixedBands::update);
    // A range can change while the value stays, as when rows are added, and the bands copy the
    // range too.
    connect(grid->verticalScrollBar(), &QScrollBar::rangeChanged, this, &GridFixedBands::update);
    connect(grid->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &GridFixedBands::update);
    grid->viewport()->installEventFilter(this);
}

GridFixedBands::~GridFixedBands()
{
    grid_->viewport()->removeEventFilter(this);
}

QTableView* GridFixedBands::makeBand()
{
    auto* band = new QTableView(grid_);
    band->setModel(grid_->model());
    band->setItemDelegate(grid_->itemDelegate()); // the grid's own, which the grid keeps
    band->horizontalHeader()->hide();
    band->verticalHeader()->hide();
    band->verticalHeader()->setDefaultSectionSize(grid_->verticalHeader()->defaultSectionSize());
    band->setFrameShape(QFrame::NoFrame);
    band->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    band->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the grid's scroll modes, a scroll bar value means the same place in a band as in the
    // grid, so update can copy values unchanged.
    band->setHorizontalScrollMode(grid_->horizontalScrollMode());
    band->setVerticalScrollMode(grid_->verticalScrollMode());
    band->setSelectionMode(QAbstractItemView::NoSelection);
    band->setEditTriggers(QAbstractItemView::NoEditTriggers);
    band->setFocusPolicy(Qt::NoFocus);
    band->setWordWrap(grid_->wordWrap());
    band->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Widths set before the band existed are copied here; later ones arrive through
    // setColumnWidth.
    for (int column = 0; column < grid_->model()->columnCount(); ++column)
        band->setColumnWidth(column, grid_->columnWidth(column));
    band->hide();
    return band;
}

void GridFixedBands::placeBand(QTableView*& band, const QRect& place, bool shown)
{
    // A band is made the first time it is shown: most grids are never scrolled, and each band
    // is a whole view over the grid's model that every row added would otherwise reach.
    if (band == nullptr) {
        if (!shown)
            return;
        band = makeBand();
    }
    band->setGeometry(place);
    band->setVisible(shown);
}

void GridFixedBands::setFixed(int rows, int columns)
{
    fixedRows_ = rows;
    fixedColumns_ = columns;
    update();
}

// The grid's own column must already have its new width when this is called, since update adds up
// the grid's widths, not the bands'.
void GridFixedBands::setColumnWidth(int column, int pixels)
{
    for (QTableView* band : {top_, left_, corner_})
        if (band != nullptr)
            band->setColumnWidth(column, pixels);
    update();
}

void GridFixedBands::update()
{
    // The viewport's geometry is in the grid's coordinates, the ones its child bands are placed
    // in.
    const QRect area = grid_->viewport()->geometry();
    // More rows or columns may be set as fixed than the model holds; only those that exist are
    // measured.
    const int rows = std::min(fixedRows_, grid_->model()->rowCount());
    const int columns = std::min(fixedColumns_, grid_->model()->columnCount());
    int height = 0;
    for (int row = 0; row < rows; ++row)
        height += grid_->rowHeight(row);
    int width = 0;
    for (int column = 0; column < columns; ++column)
        width += grid_->columnWidth(column);
    const int down = grid_->verticalScrollBar()->value();
    const int right = grid_->horizontalScrollBar()->value();
    // While the grid is not scrolled down, its own cells show the fixed rows in their place and no
    // band is needed.
    const bool showTop = rows > 0 && down > 0;
    const bool showLeft = columns > 0 && right > 0;

    placeBand(top_, QRect(area.x(), area.y(), area.width(), std::min(height, area.height())), showTop);
    if (top_ != nullptr) {
        // The range comes first because setValue clamps to it. The vertical bar is left alone, so
        // the band goes on showing the rows from row 0.
        top_->horizontalScrollBar()->setRange(0, grid_->horizontalScrollBar()->maximum());
        top_->horizontalScrollBar()->setValue(right);
    }

    placeBand(left_, QRect(area.x(), area.y(), std::min(width, area.width()), area.height()), showLeft);
    if (left_ != nullptr) {
        left_->verticalScrollBar()->setRange(0, grid_->verticalScrollBar()->maximum());
        left_->verticalScrollBar()->setValue(down);
    }

    // The corner covers the overlap of the other two and is scrolled neither way: a fixed row 20
    // pixels high and a fixed column 50 wide give a corner of 50 by 20.
    placeBand(corner_, QRect(area.x(), area.y(), std::min(width, area.width()), std::min(height, area.height())),
              showTop && showLeft);
    for (QTableView* band : {top_, left_, corner_})
        if (band != nullptr && band->isVisible())
            band->raise();
    if (corner_ != nullptr)
        corner_->raise();
}

bool GridFixedBands::cellAt(QPoint viewportPosition, int* row, int* column) const
{
    const QPoint inGrid = grid_->viewport()->mapTo(grid_, viewportPosition);
    // The corner is asked first because the top and left bands also extend under it and would
    // answer there with a scrolled column or row.
    for (const QTableView* band : {corner_, top_, left_}) {
        if (band == nullptr || !band->isVisible() || !band->geometry().contains(inGrid))
            continue;
        const QPoint inBand = band->viewport()->mapFrom(grid_, inGrid);
        *row = band->rowAt(inBand.y());
        *column = band->columnAt(inBand.x());
        return true;
    }
    return false;
}

bool GridFixedBands::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_->viewport() && event->type() == QEvent::Resize)
        update();
    // The event is only watched, never consumed, so the viewport still handles its own resize.
    return false;
}

} // namespace controls
