/*
 * Presents a table of text cells addressed by row and column number, with a current cell, a range
 * spanned from it and sizes in twips. The model holds the cells, their formats and the fixed
 * counts; the view holds the position, the column widths it was given and the helpers that paint
 * cells, show the fixed bands and widen columns. Methods that take a cell's place check it before
 * touching the model, then bring the selection and the bands into line where needed. Position
 * changes go through moveTo, which stores the new numbers before it raises the signals.
 */
#include "platform/controls/Grid.h"

#include "platform/controls/ColumnWidening.h"
#include "platform/controls/GridCellPainter.h"
#include "platform/controls/GridFixedBands.h"
#include "platform/controls/Twips.h"
#include "platform/controls/WidestText.h"
#include "platform/runtime/RuntimeError.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <algorithm>
#include <optional>

namespace controls {

namespace {

// The error of a row or column number outside the grid.
constexpr int InvalidRowOrColumn = 381;

} // namespace

Grid::Grid(QWidget* parent) : QTableView(parent), model_(new GridModel(this))
{
    setModel(model_);
    setItemDelegate(new GridCellPainter(this));
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Keeps mouse and keyboard from selecting through the view. The range shown comes from
    // showSelection, which sets the selection model directly and is not held back by this mode.
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    bands_ = new GridFixedBands(this);
    bands_->setFixed(FixedRows(), FixedCols());
    showSelection();
}

Grid::~Grid()
{
    // The fixed bands watch the viewport and the scroll bars. They go while this is still
    // a whole grid: the base widget's destructor sends the viewport events after the grid
    // is gone, and a band update then would call into what is left of it.
    delete bands_;
}

int Grid::Rows() const
{
    return model_->rowCount();
}
int Grid::Cols() const
{
    return model_->columnCount();
}
int Grid::FixedRows() const
{
    return model_->fixedRows();
}
int Grid::FixedCols() const
{
    return model_->fixedColumns();
}

void Grid::setRows(int rows)
{
    // The model is resized first, because clampToSize measures the current cell and range against
    // the new count.
    model_->setRowCountTo(rows);
    clampToSize();
    bands_->setFixed(FixedRows(), FixedCols());
}

void Grid::setCols(int columns)
{
    model_->setColumnCountTo(columns);
    // Widths kept for dropped columns are forgotten, so a column added later under the same number
    // doesn't report an old width. With 3 columns left, the keys from 3 up go.
    for (auto it = colWidthTwips_.begin(); it != colWidthTwips_.end();)
        it = it.key() >= columns ? colWidthTwips_.erase(it) : std::next(it);
    clampToSize();
    bands_->setFixed(FixedRows(), FixedCols());
}

void Grid::setFixedRows(int rows)
{
    model_->setFixedRows(rows);
    bands_->setFixed(FixedRows(), FixedCols());
    showSelection();
}

void Grid::setFixedCols(int columns)
{
    model_->setFixedColumns(columns);
    bands_->setFixed(FixedRows(), FixedCols());
    showSelection();
}

// An empty grid has no valid row, so even row 0 raises the error there.
void Grid::requireRow(int row) const
{
    if (row < 0 || row >= Rows())
        throw basic::RuntimeError(InvalidRowOrColumn, QStringLiteral("Invalid row value: %1").arg(row));
}

void Grid::requireColumn(int column) const
{
    if (column < 0 || column >= Cols())
        throw basic::RuntimeError(InvalidRowOrColumn, QStringLiteral("Invalid column value: %1").arg(column));
}

QString Grid::TextMatrix(int row, int column) const
{
    requireRow(row);
    requireColumn(column);
    return model_->cell(row, column).text;
}

void Grid::setTextMatrix(int row, int column, const QString& text)
{
    requireRow(row);
    requireColumn(column);
    model_->changeCell(row, column, [&](GridCell& cell) { cell.text = text; });
}

QString Grid::Text() const
{
    return TextMatrix(row_, col_);
}
// Writes the current cell alone, even when the range spans several cells.
void Grid::setText(const QString& text)
{
    setTextMatrix(row_, col_, text);
}

// Moving the current cell by row or by column collapses the range onto it. A caller that wants a
// range therefore sets the row and column first and the far corner after them.
void Grid::setRow(int row)
{
    requireRow(row);
    moveTo(row, col_, row, col_);
}
void Grid::setCol(int column)
{
    requireColumn(column);
    moveTo(row_, column, row_, column);
}
// Moves only the far corner of the range; the current cell stays, so this can raise SelChange but
// not EnterCell.
void Grid::setRowSel(int row)
{
    requireRow(row);
    moveTo(row_, col_, row, colSel_);
}
void Grid::setColSel(int column)
{
    requireColumn(column);
    moveTo(row_, col_, rowSel_, column);
}

// The differences are worked out before the numbers are overwritten, and the signals come last, so
// a handler that reads the position finds the new one. EnterCell precedes SelChange when the cell
// changes; a move to the same place raises neither.
void Grid::moveTo(int row, int column, int rowSel, int colSel)
{
    const bool cellChanged = row != row_ || column != col_;
    const bool rangeChanged = cellChanged || rowSel != rowSel_ || colSel != colSel_;
    row_ = row;
    col_ = column;
    rowSel_ = rowSel;
    colSel_ = colSel;
    showSelection();
    // The bounds are tested again because clampToSize passes 0 for an empty grid, where there is
    // no cell to scroll to.
    if (cellChanged && row >= 0 && row < Rows() && column >= 0 && column < Cols())
        scrollTo(model_->index(row, column));
    if (cellChanged)
        emit EnterCell();
    if (rangeChanged)
        emit SelChange();
}

// Makes the view's selection match the stored numbers. It emits neither of the grid's own signals,
// so it can be called after a change to the table that leaves the position alone.
void Grid::showSelection()
{
    if (!selectionModel())
        return;
    if (Rows() == 0 || Cols() == 0) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex current = model_->index(row_, col_);
    // The far corner may lie above or left of the current cell, so the corners are sorted: row 5
    // with a far row of 2 selects rows 2 to 5.
    const QItemSelection range(model_->index(std::min(row_, rowSel_), std::min(col_, colSel_)),
                               model_->index(std::max(row_, rowSel_), std::max(col_, colSel_)));
    // NoUpdate moves the current index without touching the selection, which the next call then
    // replaces as a whole.
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    selectionModel()->select(range, QItemSelectionModel::ClearAndSelect);
}

// Pulls the position back inside a table that has shrunk: row 9 becomes 4 when 5 rows are left,
// and 0 when none are. The move raises the usual signals if a number changes.
void Grid::clampToSize()
{
    const auto clampRow = [this](int row) { return std::clamp(row, 0, std::max(Rows() - 1, 0)); };
    const auto clampColumn = [this](int column) { return std::clamp(column, 0, std::max(Cols() - 1, 0)); };
    moveTo(clampRow(row_), clampColumn(col_), clampRow(rowSel_), clampColumn(colSel_));
    showSelection();
}

// Joins cells with tabs and rows with carriage returns, with none after the last row: two rows of
// two cells give a, tab, b, return, c, tab, d. On an empty grid TextMatrix raises the error.
QString Grid::Clip() const
{
    const int top = std::min(row_, rowSel_), bottom = std::max(row_, rowSel_);
    const int left = std::min(col_, colSel_), right = std::max(col_, colSel_);
    QStringList lines;
    for (int row = top; row <= bottom; ++row) {
        QStringList cells;
        for (int column = left; column <= right; ++column)
            cells << TextMatrix(row, column);
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\r'));
}

// Fills the range from its top left corner. Text beyond the range is dropped, and cells the text
// doesn't reach keep theirs. An empty text still splits into one empty piece, so it empties the
// first cell.
void Grid::setClip(const QString& text)
{
    const int top = std::min(row_, rowSel_), bottom = std::max(row_, rowSel_);
    const int left = std::min(col_, colSel_), right = std::max(col_, colSel_);
    const QStringList lines = text.split(QLatin1Char('\r'));
    for (int i = 0; i < lines.size() && top + i <= bottom; ++i) {
        const QStringList cells = lines.at(i).split(QLatin1Char('\t'));
        for (int j = 0; j < cells.size() && left + j <= right; ++j)
            setTextMatrix(top + i, left + j, cells.at(j));
    }
}

std::int32_t Grid::RowData(int row) const
{
    requireRow(row);
    return model_->rowData(row);
}
void Grid::setRowData(int row, std::int32_t value)
{
    requireRow(row);
    model_->setRowData(row, value);
}

int Grid::ColWidth(int column) const
{
    // Widening comes before the width is read, so that the answer takes it into account.
    if (widening_ != nullptr)
        widening_->widenNow();
    requireColumn(column);
    // The twips given to setColWidth are returned as they were, since going through whole pixels
    // and back could change them. Other columns answer from their width on screen.
    return colWidthTwips_.value(column, static_cast<int>(pixelsToTwips(columnWidth(column))));
}

void Grid::setColWidth(int column, int twips)
{
    requireColumn(column);
    colWidthTwips_.insert(column, twips);
    setColumnWidth(column, twipsToPixels(twips));
    // The bands keep column widths of their own and must be told, or fixed cells would no longer
    // line up with the columns.
    bands_->setColumnWidth(column, twipsToPixels(twips));
}

void Grid::widenColumnToItsTexts(int column)
{
    requireColumn(column);
    widenColumnOver(column, 0, Rows());
}

void Grid::widenColumnsToTheirTexts()
{
    for (int column = 0; column < Cols(); ++column)
        widenColumnOver(column, 0, Rows());
}

void Grid::widenColumnsToTheTextsOf(int row)
{
    requireRow(row);
    for (int column = 0; column < Cols(); ++column)
        widenColumnOver(column, row, row + 1);
}

// The helper is made when this is first switched on and afterwards only enabled or disabled.
// Switching on notes the whole table again, so texts set in the meantime are measured too;
// repeating the present state does nothing.
void Grid::setWidensColumnsToTexts(bool on)
{
    if (widening_ == nullptr && on) {
        widening_ = new ColumnWidening(*this, [this](int firstRow, int endRow, bool) {
            for (int column = 0; column < Cols(); ++column)
                widenColumnOver(column, firstRow, endRow);
        });
        widening_->watch(*model_);
        widening_->noteAll();
    } else if (widening_ != nullptr && widening_->isEnabled() != on) {
        widening_->setEnabled(on);
        if (on)
            widening_->noteAll();
    }
}

void Grid::doItemsLayout()
{
    // Widening runs before the base class lays out the items, so the layout uses the new widths.
    if (widening_ != nullptr)
        widening_->widenShown();
    QTableView::doItemsLayout();
}

// Measures the rows from firstRow up to but not including endRow and only ever widens: a column of
// 80 pixels that needs 96 grows to 96, while one that needs 60 stays at 80. Hidden rows and empty
// cells don't count.
void Grid::widenColumnOver(int column, int firstRow, int endRow)
{
    // A column narrowed to nothing is one the window keeps hidden.
    if (isColumnHidden(column))
        return;
    qreal widest = 0;
    // Most cells show the grid's own font: its letters are measured once, and each text is
    // summed from them as it is held, so that a grid of many thousand rows widens at once.
    WidestText inGridFont(font());
    for (int row = firstRow; row < endRow; ++row) {
        if (isRowHidden(row))
            continue;
        const GridCell& cell = model_->cell(row, column);
        if (cell.text.isEmpty())
            continue;
        // These tests ask whether bold or underline was set at all, not whether it is on, so a
        // cell explicitly set to not bold is measured separately with its own font.
        if (!cell.bold && !cell.underline && cell.font == 0) {
            inGridFont.add(QStringView(cell.text), WidestText::LineEnds::AnyBreak);
            continue;
        }
        // Resolving against the grid's font fills in what the cell's font leaves open.
        const QFontMetricsF own(
            qvariant_cast<QFont>(model_->index(row, column).data(Qt::FontRole)).resolve(font()));
        for (const QString& line : GridCellPainter::linesOf(cell.text))
            widest = std::max(widest, own.horizontalAdvance(line));
    }
    widest = std::max(widest, inGridFont.width());
    const int needed = GridCellPainter::columnWidthFor(widest);
    // Going through setColWidth also updates the bands and the twips that ColWidth reports.
    if (needed > columnWidth(column))
        setColWidth(column, needed * TwipsPerPixel);
}

int Grid::RowHeight(int row) const
{
    return static_cast<int>(pixelsToTwips(rowHeight(row)));
}

GridAlignment Grid::ColAlignment(int column) const
{
    requireColumn(column);
    return model_->columnAlignment(column);
}
void Grid::setColAlignment(int column, GridAlignment alignment)
{
    requireColumn(column);
    model_->setColumnAlignment(column, alignment);
}
void Grid::setFixedAlignment(int column, GridAlignment alignment)
{
    requireColumn(column);
    model_->setFixedAlignment(column, alignment);
}

// The cell's own alignment wins, then the fixed alignment of its column if the cell is in a fixed
// row or column, then the column's general one.
GridAlignment Grid::CellAlignment() const
{
    const GridCell& cell = currentCell();
    if (cell.alignment)
        return *cell.alignment;
    if (model_->isFixed(row_, col_) && model_->fixedAlignment(col_))
        return *model_->fixedAlignment(col_);
    return model_->columnAlignment(col_);
}

// Checks the position first, so a property read through here on an empty grid raises the error
// instead of reaching the model.
const GridCell& Grid::currentCell() const
{
    requireRow(row_);
    requireColumn(col_);
    return model_->cell(row_, col_);
}

template <class Change> void Grid::changeCurrentCell(Change change)
{
    requireRow(row_);
    requireColumn(col_);
    model_->changeCell(row_, col_, change);
}

void Grid::setCellAlignment(GridAlignment alignment)
{
    changeCurrentCell([&](GridCell& cell) { cell.alignment = alignment; });
}

// A cell with no setting of its own follows the grid's font. Setting false is not the same as
// leaving it unset: such a cell stays plain when the grid's font turns bold.
bool Grid::CellFontBold() const
{
    return currentCell().bold.value_or(font().bold());
}

void Grid::setCellFontBold(bool bold)
{
    changeCurrentCell([&](GridCell& cell) { cell.bold = bold; });
}

bool Grid::CellFontUnderline() const
{
    return currentCell().underline.value_or(font().underline());
}

void Grid::setCellFontUnderline(bool underline)
{
    changeCurrentCell([&](GridCell& cell) { cell.underline = underline; });
}

QString Grid::CellFontName() const
{
    return model_->cellFont(currentCell()).name.value_or(font().family());
}

void Grid::setCellFontName(const QString& name)
{
    // The cell's present font is read, changed in one part and stored whole, so a size set earlier
    // survives a new name. setCellFontSize keeps the name in the same way.
    GridCellFont own = model_->cellFont(currentCell());
    own.name = name;
    model_->setCellFont(row_, col_, own);
}

double Grid::CellFontSize() const
{
    // Qt gives -1 here when the grid's font was sized in pixels rather than points.
    return model_->cellFont(currentCell()).size.value_or(font().pointSizeF());
}

void Grid::setCellFontSize(double points)
{
    GridCellFont own = model_->cellFont(currentCell());
    own.size = points;
    model_->setCellFont(row_, col_, own);
}

std::int32_t Grid::CellForeColor() const
{
    return currentCell().foreColor;
}

void Grid::setCellForeColor(std::int32_t color)
{
    changeCurrentCell([&](GridCell& cell) { cell.foreColor = color; });
}

std::int32_t Grid::CellBackColor() const
{
    return currentCell().backColor;
}

void Grid::setCellBackColor(std::int32_t color)
{
    changeCurrentCell([&](GridCell& cell) { cell.backColor = color; });
}

// Measured from the grid's own left edge, not the viewport's, and it changes as the grid scrolls.
// An editor placed over the cell must be moved again after scrolling.
int Grid::CellLeft() const
{
    return static_cast<int>(pixelsToTwips(viewport()->x() + columnViewportPosition(col_)));
}

int Grid::CellTop() const
{
    return static_cast<int>(pixelsToTwips(viewport()->y() + rowViewportPosition(row_)));
}

int Grid::CellWidth() const
{
    return static_cast<int>(pixelsToTwips(columnWidth(col_)));
}
int Grid::CellHeight() const
{
    return static_cast<int>(pixelsToTwips(rowHeight(row_)));
}

void Grid::AddItem(const QString& item, int index)
{
    // A negative index appends, and so does one equal to the row count. With 5 rows, 5 is accepted
    // and 6 goes to requireRow, which raises the error.
    if (index > Rows())
        requireRow(index);
    model_->insertRowAt(index < 0 ? Rows() : index, item.split(QLatin1Char('\t')));
    // The position is kept by number, so a row inserted above the current one leaves the same
    // number on different contents. The selection is set again because Qt's own moves along with
    // the rows.
    showSelection();
}

void Grid::AddRows(std::vector<GridRowTexts> rows)
{
    model_->appendRows(std::move(rows));
    showSelection();
}

void Grid::RemoveItem(int index)
{
    requireRow(index);
    model_->removeRowAt(index);
    // Removing the last row can leave the current cell or the far corner past the end, so both are
    // pulled back.
    clampToSize();
}

void Grid::Clear()
{
    model_->clearCells();
}

void Grid::Sort(int column, GridSort mode)
{
    requireColumn(column);
    model_->sortRows(column, mode);
    // The current cell and range keep their numbers and don't follow their contents to the sorted
    // places.
    showSelection();
}

} // namespace controls
