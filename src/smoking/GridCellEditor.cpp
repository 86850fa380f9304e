/*
 * Keeps one line edit laid over the current cell of a single grid column. Clicks and selection
 * changes lead to show(), which loads the cell's text and places the box, while typing goes
 * straight back into the grid. Keys arrive through the event filter, where move() changes the
 * grid's row and calls show() again. The edited cell is not stored here: it is whatever row the
 * grid holds as current.
 */
#include "smoking/GridCellEditor.h"

#include "platform/controls/Grid.h"
#include "platform/controls/Twips.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

GridCellEditor::GridCellEditor(controls::Grid& grid, QLineEdit& editor, int column, int firstRow)
    : QObject(&grid), grid_(grid), editor_(editor), column_(column), firstRow_(firstRow)
{
    editor_.hide();
    editor_.setFrame(false);
    QPalette white = editor_.palette();
    white.setColor(QPalette::Base, Qt::white);
    editor_.setPalette(white);
    connect(&grid_, &controls::Grid::Click, this, &GridCellEditor::show);
    connect(&grid_, &controls::Grid::SelChange, this, &GridCellEditor::show);
    // textEdited fires for the user's edits but not for setText(), so loading a cell in show()
    // does not write it back.
    connect(&editor_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (grid_.Row() >= firstRow_ && grid_.Row() < grid_.Rows())
            grid_.setTextMatrix(grid_.Row(), column_, text);
    });
    editor_.installEventFilter(this);
}

void GridCellEditor::show()
{
    if (grid_.Col() != column_ || grid_.Row() < firstRow_ || grid_.Row() >= grid_.Rows())
        return;
    editor_.setText(grid_.TextMatrix(grid_.Row(), column_));
    // Cell geometry is in twips while pos() is in the parent's pixels, so editor and grid must
    // share a parent. The 20 twips added on the left are taken off the width below, keeping the
    // right edge in place.
    const QPoint cell = controls::twipsToPixels(QPoint(grid_.CellLeft() + 20, grid_.CellTop()));
    editor_.move(grid_.pos() + cell);
    editor_.resize(controls::twipsToPixels(grid_.CellWidth() - 20), editor_.height());
    editor_.show();
    editor_.raise();
    editor_.setFocus();
    editor_.selectAll();
}

bool GridCellEditor::move(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
        // On the last row the row stays, yet the key still counts as handled and show() reloads
        // and selects the text.
        if (grid_.Row() + 1 < grid_.Rows())
            grid_.setRow(grid_.Row() + 1);
    } else if (key == Qt::Key_Up) {
        if (grid_.Row() > firstRow_)
            grid_.setRow(grid_.Row() - 1);
    } else {
        return false;
    }
    grid_.setCol(column_);
    show();
    return true;
}

bool GridCellEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &editor_) {
        // Hiding does not consume the event, so the line edit still processes its loss of focus.
        if (event->type() == QEvent::FocusOut)
            editor_.hide();
        else if (event->type() == QEvent::KeyPress && move(static_cast<QKeyEvent*>(event)->key()))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
