#include "platform/controls/Grid.h"
#include "platform/controls/GridFixedBands.h"
#include "platform/controls/KeyCodes.h"
#include "platform/controls/Twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

// The grid's answers to the mouse and the keyboard: moving the current cell and the
// selected range, and raising the events the windows handle.
namespace controls {

void Grid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTableView::scrollTo(index, hint);
    if (!index.isValid())
        return;
    // The fixed bands cover as many rows (columns) as are fixed from the first one shown.
    QScrollBar* down = verticalScrollBar();
    if (index.row() >= FixedRows() && down->value() > 0 && index.row() < down->value() + FixedRows())
        down->setValue(index.row() - FixedRows());
    QScrollBar* right = horizontalScrollBar();
    if (index.column() >= FixedCols() && right->value() > 0 && index.column() < right->value() + FixedCols())
        right->setValue(index.column() - FixedCols());
}

int Grid::cellRowAt(const QPoint& position) const
{
    int row = -1;
    int column = -1;
    return bands_->cellAt(position, &row, &column) ? row : rowAt(position.y());
}

int Grid::cellColumnAt(const QPoint& position) const
{
    int row = -1;
    int column = -1;
    return bands_->cellAt(position, &row, &column) ? column : columnAt(position.x());
}

void Grid::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const int button = event->button() == Qt::LeftButton     ? 1
                       : event->button() == Qt::RightButton  ? 2
                       : event->button() == Qt::MiddleButton ? 4
                                                             : 0;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const int shift = (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) +
                      (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) +
                      (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
    const QPoint inGrid = viewport()->mapTo(this, event->position().toPoint());
    emit MouseDown(button, shift, pixelsToTwips(inGrid.x()), pixelsToTwips(inGrid.y()));

    const int row = cellRowAt(event->position().toPoint());
    const int column = cellColumnAt(event->position().toPoint());
    pressedOnCell_ = row >= 0 && column >= 0;
    if (event->button() != Qt::LeftButton || !pressedOnCell_ || model_->isFixed(row, column))
        return;
    dragging_ = true;
    if (modifiers.testFlag(Qt::ShiftModifier))
        moveTo(row_, col_, row, column);
    else
        moveTo(row, column, row, column);
}

void Grid::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    const int row = cellRowAt(event->position().toPoint());
    const int column = cellColumnAt(event->position().toPoint());
    if (row < 0 || column < 0 || model_->isFixed(row, column))
        return;
    moveTo(row_, col_, row, column);
}

void Grid::mouseReleaseEvent(QMouseEvent* event)
{
    dragging_ = false;
    if (event->button() == Qt::LeftButton && pressedOnCell_)
        emit Click();
}

// The second press of a double click: it moves the current cell as a press does, then
// raises DblClick; neither it nor its release raises MouseDown or Click again.
void Grid::mouseDoubleClickEvent(QMouseEvent* event)
{
    pressedOnCell_ = false;
    if (event->button() != Qt::LeftButton)
        return;
    const int row = cellRowAt(event->position().toPoint());
    const int column = cellColumnAt(event->position().toPoint());
    if (row < 0 || column < 0)
        return;
    if (!model_->isFixed(row, column))
        moveTo(row, column, row, column);
    emit DblClick();
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    const int firstRow = std::min(FixedRows(), Rows() - 1);
    const int firstColumn = std::min(FixedCols(), Cols() - 1);
    const int lastRow = Rows() - 1;
    const int lastColumn = Cols() - 1;
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
    const int fromRow = extend ? rowSel_ : row_;
    const int fromColumn = extend ? colSel_ : col_;
    const int page = std::max(1, viewport()->height() / std::max(1, rowHeight(std::max(row_, 0))) - 1);
    int row = fromRow;
    int column = fromColumn;
    switch (event->key()) {
    case Qt::Key_Up:
        row = fromRow - 1;
        break;
    case Qt::Key_Down:
        row = fromRow + 1;
        break;
    case Qt::Key_Left:
        column = fromColumn - 1;
        break;
    case Qt::Key_Right:
        column = fromColumn + 1;
        break;
    case Qt::Key_PageUp:
        row = fromRow - page;
        break;
    case Qt::Key_PageDown:
        row = fromRow + page;
        break;
    // Home and End go to the first and the last row, as in every list of the program; with Ctrl
    // to the first and the last cell.
    case Qt::Key_Home:
        row = firstRow;
        if (event->modifiers().testFlag(Qt::ControlModifier))
            column = firstColumn;
        break;
    case Qt::Key_End:
        row = lastRow;
        if (event->modifiers().testFlag(Qt::ControlModifier))
            column = lastColumn;
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        QWidget::keyPressEvent(event); // Tab leaves the grid for the next control
        return;
    default: {
        const int ascii = keyAscii(*event);
        if (ascii != 0)
            emit KeyPress(ascii);
        // Esc goes on to the window, which it closes; every other key is the grid's.
        event->setAccepted(event->key() != Qt::Key_Escape);
        return;
    }
    }
    event->accept();
    if (lastRow < 0 || lastColumn < 0)
        return;
    row = std::clamp(row, firstRow, lastRow);
    column = std::clamp(column, firstColumn, lastColumn);
    if (extend)
        moveTo(row_, col_, row, column);
    else
        moveTo(row, column, row, column);
}

void Grid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    emit GotFocus();
}

} // namespace controls
