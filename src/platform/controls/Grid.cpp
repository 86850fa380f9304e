#include "platform/controls/Grid.h"

#include "platform/controls/GridFixedBands.h"
#include "platform/controls/Twips.h"
#include "platform/runtime/RuntimeError.h"

#include <QHeaderView>
#include <algorithm>

namespace controls {

namespace {

// The error of a row or column number outside the grid.
constexpr int InvalidRowOrColumn = 381;

} // namespace

Grid::Grid(QWidget* parent) : QTableView(parent), m_model(new GridModel(this))
{
    setModel(m_model);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    m_bands = new GridFixedBands(this);
    m_bands->setFixed(FixedRows(), FixedCols());
    showSelection();
}

Grid::~Grid()
{
    // The fixed bands watch the viewport and the scroll bars. They go while this is still
    // a whole grid: the base widget's destructor sends the viewport events after the grid
    // is gone, and a band update then would call into what is left of it.
    delete m_bands;
}

int Grid::Rows() const
{
    return m_model->rowCount();
}
int Grid::Cols() const
{
    return m_model->columnCount();
}
int Grid::FixedRows() const
{
    return m_model->fixedRows();
}
int Grid::FixedCols() const
{
    return m_model->fixedColumns();
}

void Grid::setRows(int rows)
{
    m_model->setRowCountTo(rows);
    clampToSize();
    m_bands->setFixed(FixedRows(), FixedCols());
}

void Grid::setCols(int columns)
{
    m_model->setColumnCountTo(columns);
    for (auto it = m_colWidthTwips.begin(); it != m_colWidthTwips.end();)
        it = it.key() >= columns ? m_colWidthTwips.erase(it) : std::next(it);
    clampToSize();
    m_bands->setFixed(FixedRows(), FixedCols());
}

void Grid::setFixedRows(int rows)
{
    m_model->setFixedRows(rows);
    m_bands->setFixed(FixedRows(), FixedCols());
    showSelection();
}

void Grid::setFixedCols(int columns)
{
    m_model->setFixedColumns(columns);
    m_bands->setFixed(FixedRows(), FixedCols());
    showSelection();
}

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
    return m_model->cell(row, column).text;
}

void Grid::setTextMatrix(int row, int column, const QString& text)
{
    requireRow(row);
    requireColumn(column);
    m_model->changeCell(row, column, [&](GridCell& cell) { cell.text = text; });
}

QString Grid::Text() const
{
    return TextMatrix(m_row, m_col);
}
void Grid::setText(const QString& text)
{
    setTextMatrix(m_row, m_col, text);
}

void Grid::setRow(int row)
{
    requireRow(row);
    moveTo(row, m_col, row, m_col);
}
void Grid::setCol(int column)
{
    requireColumn(column);
    moveTo(m_row, column, m_row, column);
}
void Grid::setRowSel(int row)
{
    requireRow(row);
    moveTo(m_row, m_col, row, m_colSel);
}
void Grid::setColSel(int column)
{
    requireColumn(column);
    moveTo(m_row, m_col, m_rowSel, column);
}

void Grid::moveTo(int row, int column, int rowSel, int colSel)
{
    const bool cellChanged = row != m_row || column != m_col;
    const bool rangeChanged = cellChanged || rowSel != m_rowSel || colSel != m_colSel;
    m_row = row;
    m_col = column;
    m_rowSel = rowSel;
    m_colSel = colSel;
    showSelection();
    if (cellChanged && row >= 0 && row < Rows() && column >= 0 && column < Cols())
        scrollTo(m_model->index(row, column));
    if (cellChanged)
        emit EnterCell();
    if (rangeChanged)
        emit SelChange();
}

void Grid::showSelection()
{
    if (!selectionModel())
        return;
    if (Rows() == 0 || Cols() == 0) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex current = m_model->index(m_row, m_col);
    const QItemSelection range(m_model->index(std::min(m_row, m_rowSel), std::min(m_col, m_colSel)),
                               m_model->index(std::max(m_row, m_rowSel), std::max(m_col, m_colSel)));
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    selectionModel()->select(range, QItemSelectionModel::ClearAndSelect);
}

void Grid::clampToSize()
{
    const auto clampRow = [this](int row) { return std::clamp(row, 0, std::max(Rows() - 1, 0)); };
    const auto clampColumn = [this](int column) { return std::clamp(column, 0, std::max(Cols() - 1, 0)); };
    moveTo(clampRow(m_row), clampColumn(m_col), clampRow(m_rowSel), clampColumn(m_colSel));
    showSelection();
}

QString Grid::Clip() const
{
    const int top = std::min(m_row, m_rowSel), bottom = std::max(m_row, m_rowSel);
    const int left = std::min(m_col, m_colSel), right = std::max(m_col, m_colSel);
    QStringList lines;
    for (int row = top; row <= bottom; ++row) {
        QStringList cells;
        for (int column = left; column <= right; ++column)
            cells << TextMatrix(row, column);
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\r'));
}

void Grid::setClip(const QString& text)
{
    const int top = std::min(m_row, m_rowSel), bottom = std::max(m_row, m_rowSel);
    const int left = std::min(m_col, m_colSel), right = std::max(m_col, m_colSel);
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
    return m_model->rowData(row);
}
void Grid::setRowData(int row, std::int32_t value)
{
    requireRow(row);
    m_model->setRowData(row, value);
}

int Grid::ColWidth(int column) const
{
    requireColumn(column);
    return m_colWidthTwips.value(column, static_cast<int>(pixelsToTwips(columnWidth(column))));
}

void Grid::setColWidth(int column, int twips)
{
    requireColumn(column);
    m_colWidthTwips.insert(column, twips);
    setColumnWidth(column, twipsToPixels(twips));
    m_bands->setColumnWidth(column, twipsToPixels(twips));
}

int Grid::RowHeight(int row) const
{
    return static_cast<int>(pixelsToTwips(rowHeight(row)));
}

GridAlignment Grid::ColAlignment(int column) const
{
    requireColumn(column);
    return m_model->columnAlignment(column);
}
void Grid::setColAlignment(int column, GridAlignment alignment)
{
    requireColumn(column);
    m_model->setColumnAlignment(column, alignment);
}
void Grid::setFixedAlignment(int column, GridAlignment alignment)
{
    requireColumn(column);
    m_model->setFixedAlignment(column, alignment);
}

GridAlignment Grid::CellAlignment() const
{
    const GridCell& cell = currentCell();
    if (cell.alignment)
        return *cell.alignment;
    if (m_model->isFixed(m_row, m_col) && m_model->fixedAlignment(m_col))
        return *m_model->fixedAlignment(m_col);
    return m_model->columnAlignment(m_col);
}

const GridCell& Grid::currentCell() const
{
    requireRow(m_row);
    requireColumn(m_col);
    return m_model->cell(m_row, m_col);
}

template <class Change> void Grid::changeCurrentCell(Change change)
{
    requireRow(m_row);
    requireColumn(m_col);
    m_model->changeCell(m_row, m_col, change);
}

void Grid::setCellAlignment(GridAlignment alignment)
{
    changeCurrentCell([&](GridCell& cell) { cell.alignment = alignment; });
}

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
    return currentCell().fontName.value_or(font().family());
}

void Grid::setCellFontName(const QString& name)
{
    changeCurrentCell([&](GridCell& cell) { cell.fontName = name; });
}

double Grid::CellFontSize() const
{
    return currentCell().fontSize.value_or(font().pointSizeF());
}

void Grid::setCellFontSize(double points)
{
    changeCurrentCell([&](GridCell& cell) { cell.fontSize = points; });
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

int Grid::CellLeft() const
{
    return static_cast<int>(pixelsToTwips(viewport()->x() + columnViewportPosition(m_col)));
}

int Grid::CellTop() const
{
    return static_cast<int>(pixelsToTwips(viewport()->y() + rowViewportPosition(m_row)));
}

int Grid::CellWidth() const
{
    return static_cast<int>(pixelsToTwips(columnWidth(m_col)));
}
int Grid::CellHeight() const
{
    return static_cast<int>(pixelsToTwips(rowHeight(m_row)));
}

void Grid::AddItem(const QString& item, int index)
{
    if (index > Rows())
        requireRow(index);
    m_model->insertRowAt(index < 0 ? Rows() : index, item.split(QLatin1Char('\t')));
    showSelection();
}

void Grid::RemoveItem(int index)
{
    requireRow(index);
    m_model->removeRowAt(index);
    clampToSize();
}

void Grid::Clear()
{
    m_model->clearCells();
}

void Grid::Sort(int column, GridSort mode)
{
    requireColumn(column);
    m_model->sortRows(column, mode);
    showSelection();
}

} // namespace controls
