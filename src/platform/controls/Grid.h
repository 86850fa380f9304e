#pragma once

#include "platform/controls/GridModel.h"

#include <QImage>
#include <QTableView>

// A grid with the programming model the windows use: rows and columns counted from 0
// with fixed (heading) rows at the top and fixed columns at the left, cell texts, a
// current cell (`Row`, `Col`) and a selected range reaching to `RowSel`, `ColSel`,
// formats of the current cell, a data number per row that travels with its row when the
// grid is sorted, the selected range as text (`Clip`), and the events of the windows.
// The user moves the current cell with the mouse and the arrow keys; cells are never
// edited in place. Sizes are in twips. A row or column number outside the grid raises
// basic::RuntimeError 381, as the windows' grid does.
namespace controls {

class ColumnWidening;
class GridFixedBands;

class Grid : public QTableView {
    Q_OBJECT

public:
    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int columns);
    int FixedRows() const;
    void setFixedRows(int rows);
    int FixedCols() const;
    void setFixedCols(int columns);

    QString TextMatrix(int row, int column) const;
    void setTextMatrix(int row, int column, const QString& text);
    // The current cell's text.
    QString Text() const;
    void setText(const QString& text);

    // The current cell. Setting Row or Col from code makes the range that single cell and
    // raises EnterCell and SelChange as a user's click does (when something changed).
    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int column);
    // The other corner of the selected range.
    int RowSel() const { return rowSel_; }
    void setRowSel(int row);
    int ColSel() const { return colSel_; }
    void setColSel(int column);

    // The texts of the selected range: cells separated by a tab, rows by a carriage
    // return (none after the last row). Setting it fills the range from its top-left cell,
    // row by row; texts beyond the range are dropped, cells beyond the texts keep theirs.
    QString Clip() const;
    void setClip(const QString& text);

    std::int32_t RowData(int row) const;
    void setRowData(int row, std::int32_t value);

    int ColWidth(int column) const; // twips
    void setColWidth(int column, int twips);
    int RowHeight(int row) const; // twips
    // Once on, the grid widens its columns by itself, never narrowing one, until each of its
    // cells shows its whole text in the cell's font, whenever rows are added or changed
    // (ColumnWidening.h): the grid then scrolls sideways to a long name. Off by default: a
    // grid whose printout or layout fixes its widths keeps them.
    void setWidensColumnsToTexts(bool on);
    // Widens a column, never narrowing it, until each of its cells shows its whole text in the
    // cell's font: a column given a width its texts in another language outgrow.
    void widenColumnToItsTexts(int column);
    // The same for every column.
    void widenColumnsToTheirTexts();
    // Every column widened, never narrowed, until the cells of one row show their whole texts:
    // a row added to columns already wide enough for the others.
    void widenColumnsToTheTextsOf(int row);

    GridAlignment ColAlignment(int column) const;
    void setColAlignment(int column, GridAlignment alignment);
    // Alignment of the fixed cells of a column; unset, they follow ColAlignment.
    void setFixedAlignment(int column, GridAlignment alignment);

    // Formats of the current cell. Colours read back as the integers written; 0 means the
    // grid's own colour (writing 0 restores it).
    GridAlignment CellAlignment() const;
    void setCellAlignment(GridAlignment alignment);
    bool CellFontBold() const;
    void setCellFontBold(bool bold);
    bool CellFontUnderline() const;
    void setCellFontUnderline(bool underline);
    QString CellFontName() const;
    void setCellFontName(const QString& name);
    double CellFontSize() const;
    void setCellFontSize(double points);
    std::int32_t CellForeColor() const;
    void setCellForeColor(std::int32_t color);
    std::int32_t CellBackColor() const;
    void setCellBackColor(std::int32_t color);

    // Place and size of the current cell within the grid, in twips.
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;

    // Adds a row with tab-separated cell texts before `index` (at the end when -1).
    void AddItem(const QString& item, int index = -1);
    // Appends many rows at once, each with its cell texts and row data: they are filled
    // before they join the grid, where AddItem and setTextMatrix would insert and change
    // them one by one.
    void AddRows(std::vector<GridRowTexts> rows);
    void RemoveItem(int index);
    // Empties every cell's text and format; the sizes stay.
    void Clear();
    // Sorts the non-fixed rows on one column.
    void Sort(int column, GridSort mode);

    // A picture of the whole grid, every cell with its texts, formats and lines, from the
    // top-left corner, whatever part of it the grid shows on the screen.
    QImage Picture() const;

    GridModel* gridModel() const { return model_; }

    // Keeps a cell that becomes current out from under the fixed rows and columns, which
    // stay in view while the grid scrolls.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    void Click();
    void DblClick();
    void SelChange();
    void EnterCell();
    void KeyPress(int keyAscii);
    void GotFocus();
    // button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt; x, y in twips.
    void MouseDown(int button, int shift, double x, double y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void doItemsLayout() override;

private:
    // A batch checks its cells as the grid does.
    friend class GridBatch;

    // Widens a column until the cells of rows firstRow to endRow - 1 show their whole texts.
    void widenColumnOver(int column, int firstRow, int endRow);
    void requireRow(int row) const;
    void requireColumn(int column) const;
    const GridCell& currentCell() const;
    template <class Change> void changeCurrentCell(Change change);
    // Moves the current cell and the range's other corner, raising the events for what
    // changed.
    void moveTo(int row, int column, int rowSel, int colSel);
    void showSelection();
    void clampToSize();
    int cellRowAt(const QPoint& position) const;
    int cellColumnAt(const QPoint& position) const;

    GridModel* model_;
    GridFixedBands* bands_;
    ColumnWidening* widening_ = nullptr;
    int row_ = 1;
    int col_ = 1;
    int rowSel_ = 1;
    int colSel_ = 1;
    bool dragging_ = false;
    bool pressedOnCell_ = false;
    QHash<int, int> colWidthTwips_;
};

} // namespace controls
