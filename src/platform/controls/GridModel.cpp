/*
 * Keeps a grid's cells in one flat block, row after row, and serves them to Qt views as a table
 * model. place() finds a cell from the current column count, so cells_ has to hold exactly rows
 * times columns entries; each change of size therefore updates it together with rowData_ or
 * columns_, between Qt's begin and end calls. data() answers from the cell first, then from the
 * column settings and the palette, and treats fixed rows and columns differently. sortRows()
 * orders rows through compareTexts() and then moves them whole. Positions are not checked by
 * cell() or place(), so callers must pass ones that holds() accepts.
 */
#include "platform/controls/GridModel.h"

#include "platform/controls/ColorValue.h"
#include "platform/controls/RegionalOrder.h"
#include "platform/runtime/Numbers.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <numeric>

namespace controls {

namespace {

// A cell's text read as a number in the user's regional format; empty for other texts.
std::optional<double> numberIn(const QString& text)
{
    return basic::parseNumber(text);
}

Qt::Alignment toQt(GridAlignment alignment)
{
    // The enum runs through the three vertical places within each horizontal one, so the quotient
    // by 3 gives the column side and the remainder the height: CenterBottom is 5, 5 / 3 = 1
    // (centre), 5 % 3 = 2 (bottom). General (9) does not fit this scheme and has to be resolved
    // before the call, as alignmentOf() does.
    const int value = static_cast<int>(alignment);
    const Qt::Alignment horizontal = value / 3 == 0   ? Qt::AlignLeft
                                     : value / 3 == 1 ? Qt::AlignHCenter
                                                      : Qt::AlignRight;
    const Qt::Alignment vertical = value % 3 == 0   ? Qt::AlignTop
                                   : value % 3 == 1 ? Qt::AlignVCenter
                                                    : Qt::AlignBottom;
    return horizontal | vertical;
}

// Negative when a sorts before b, positive after, 0 when equal.
int compareTexts(const QString& a, const QString& b, GridSort mode)
{
    switch (mode) {
    case GridSort::NumericAscending:
    case GridSort::NumericDescending: {
        // A text that is no number counts as 0, so "abc" sorts between -1 and 1 and ties with "0".
        const double x = numberIn(a).value_or(0);
        const double y = numberIn(b).value_or(0);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    case GridSort::StringAscending:
    case GridSort::StringDescending:
        return compareInRegionalOrder(a, b, Qt::CaseSensitive);
    case GridSort::StringNoCaseAscending:
    case GridSort::StringNoCaseDescending:
        return compareInRegionalOrder(a, b, Qt::CaseInsensitive);
    case GridSort::GenericAscending:
    case GridSort::GenericDescending:
        break;
    }
    const std::optional<double> x = numberIn(a);
    const std::optional<double> y = numberIn(b);
    if (x && y)
        return *x < *y ? -1 : *x > *y ? 1 : 0;
    // Here at least one side is no number, so the two optionals differ only if exactly one holds a
    // value; two texts are both empty, compare equal and go on to the text comparison.
    if (x != y)
        return x ? -1 : 1; // numbers before texts
    return compareInRegionalOrder(a, b, Qt::CaseInsensitive);
}

bool descending(GridSort mode)
{
    // Relies on the numbering of GridSort, where descending modes are even (GenericDescending is
    // 2, StringDescending 8); a new mode has to keep to it.
    return static_cast<int>(mode) % 2 == 0;
}

} // namespace

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent)
{
    // The grid starts two by two with its first row and first column fixed, which leaves one
    // ordinary cell.
    setColumnCountTo(2);
    setRowCountTo(2);
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so Qt expects 0 for a valid parent.
    return parent.isValid() ? 0 : static_cast<int>(rowData_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

const GridCell& GridModel::cell(int row, int column) const
{
    // The reference points into cells_ and does not outlive a change of the grid's size or a sort.
    return cells_[place(row, column)];
}

Qt::Alignment GridModel::alignmentOf(int row, int column) const
{
    // The cell's own alignment wins, then the column's fixed alignment if the cell is fixed, then
    // the column's general setting. General can come out of any of the three, so it is resolved
    // last, by whether the text reads as a number.
    const GridCell& at = cell(row, column);
    GridAlignment alignment = columns_[static_cast<std::size_t>(column)].alignment;
    if (at.alignment)
        alignment = *at.alignment;
    else if (isFixed(row, column) && columns_[static_cast<std::size_t>(column)].fixedAlignment)
        alignment = *columns_[static_cast<std::size_t>(column)].fixedAlignment;
    if (alignment == GridAlignment::General)
        return (numberIn(at.text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    return toQt(alignment);
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const GridCell& at = cell(index.row(), index.column());
    const bool fixed = isFixed(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return at.text;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignmentOf(index.row(), index.column()));
    case Qt::FontRole: {
        // An empty answer leaves the view's font untouched; font 0 is the table's entry without
        // name or size.
        if (!at.bold && !at.underline && at.font == 0)
            return {};
        QFont font; // only the attributes set here override the grid's font
        if (at.bold)
            font.setBold(*at.bold);
        if (at.underline)
            font.setUnderline(*at.underline);
        const GridCellFont& own = cellFont(at);
        if (own.name)
            font.setFamily(*own.name);
        if (own.size)
            font.setPointSizeF(*own.size);
        return font;
    }
    case Qt::ForegroundRole: {
        const QPalette colours = colours_.value_or(QGuiApplication::palette());
        // A colour of 0 means none was given: a fixed cell then takes the palette's button
        // colours, and an ordinary one returns nothing, so the view uses its own.
        if (at.foreColor != 0)
            return QBrush(toQColor(at.foreColor, colours));
        if (fixed)
            return QBrush(colours.color(QPalette::ButtonText));
        return {};
    }
    case Qt::BackgroundRole: {
        const QPalette colours = colours_.value_or(QGuiApplication::palette());
        if (at.backColor != 0)
            return QBrush(toQColor(at.backColor, colours));
        if (fixed)
            return QBrush(colours.color(QPalette::Button));
        return {};
    }
    default:
        return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Fixed cells act as headings: they are enabled but cannot be selected. No cell is editable
    // through the view.
    if (isFixed(index.row(), index.column()))
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void GridModel::setRowCountTo(int rows)
{
    rows = std::max(rows, 0);
    const int now = rowCount();
    if (rows > now) {
        // Qt takes the first and last new row, both inclusive: growing from 2 to 5 rows announces
        // 2 to 4.
        beginInsertRows(QModelIndex(), now, rows - 1);
        rowData_.resize(static_cast<std::size_t>(rows), 0);
        cells_.resize(static_cast<std::size_t>(rows) * columns_.size());
        endInsertRows();
    } else if (rows < now) {
        beginRemoveRows(QModelIndex(), rows, now - 1);
        rowData_.resize(static_cast<std::size_t>(rows));
        cells_.resize(static_cast<std::size_t>(rows) * columns_.size());
        endRemoveRows();
    }
    // The fixed count only shrinks here; adding rows again later does not bring it back.
    fixedRows_ = std::min(fixedRows_, rows);
}

void GridModel::setColumnCountTo(int columns)
{
    columns = std::max(columns, 0);
    const int now = columnCount();
    if (columns > now)
        beginInsertColumns(QModelIndex(), now, columns - 1);
    else if (columns < now)
        beginRemoveColumns(QModelIndex(), columns, now - 1);
    else
        return;
    // Each row keeps its first cells and gains empty ones, or loses its last.
    const auto kept = static_cast<std::size_t>(std::min(columns, now));
    // A new column count shifts the start of each row after the first, so the cells are moved into
    // a new block instead of resized in place. Going from 3 columns to 2, the kept cells of row 1
    // move from places 3 and 4 to 2 and 3.
    std::vector<GridCell> cells(rowData_.size() * static_cast<std::size_t>(columns));
    for (std::size_t row = 0; row < rowData_.size(); ++row)
        std::move(cells_.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(now)),
                  cells_.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(now) + kept),
                  cells.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(columns)));
    cells_ = std::move(cells);
    columns_.resize(static_cast<std::size_t>(columns));
    if (columns > now)
        endInsertColumns();
    else
        endRemoveColumns();
    fixedColumns_ = std::min(fixedColumns_, columns);
}

void GridModel::setFixedRows(int rows)
{
    fixedRows_ = std::clamp(rows, 0, rowCount());
    // Fixedness affects colours and alignment in any cell, so the whole grid is announced as
    // changed; an empty grid has no corner indexes to announce.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void GridModel::setFixedColumns(int columns)
{
    fixedColumns_ = std::clamp(columns, 0, columnCount());
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

GridAlignment GridModel::columnAlignment(int column) const
{
    return columns_[static_cast<std::size_t>(column)].alignment;
}

void GridModel::setColumnAlignment(int column, GridAlignment alignment)
{
    columns_[static_cast<std::size_t>(column)].alignment = alignment;
    if (rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

std::optional<GridAlignment> GridModel::fixedAlignment(int column) const
{
    return columns_[static_cast<std::size_t>(column)].fixedAlignment;
}

void GridModel::setFixedAlignment(int column, GridAlignment alignment)
{
    columns_[static_cast<std::size_t>(column)].fixedAlignment = alignment;
    if (rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

void GridModel::insertRowAt(int row, const QStringList& texts)
{
    // A row past the end is clamped to the row count, where place() gives the end of cells_, so
    // the insertion becomes an append. The fixed count stays, so a row inserted above or among the
    // fixed rows becomes fixed and pushes the last of them out.
    row = std::clamp(row, 0, rowCount());
    beginInsertRows(QModelIndex(), row, row);
    const auto at = cells_.begin() + static_cast<std::ptrdiff_t>(place(row, 0));
    cells_.insert(at, columns_.size(), GridCell());
    rowData_.insert(rowData_.begin() + row, 0);
    // Texts beyond the last column are dropped, and columns without a text stay empty.
    for (qsizetype i = 0; i < texts.size() && i < static_cast<qsizetype>(columns_.size()); ++i)
        cells_[place(row, static_cast<int>(i))].text = texts.at(i);
    endInsertRows();
}

void GridModel::appendRows(std::vector<GridRowTexts> rows)
{
    // Without rows the announced last row would lie before the first, a range Qt does not accept.
    if (rows.empty())
        return;
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(rows.size()) - 1);
    const std::size_t columns = columns_.size();
    rowData_.reserve(rowData_.size() + rows.size());
    // The cells for all new rows are made before the loop, so place() is valid for each row as
    // rowData_ grows by one per pass.
    cells_.resize(cells_.size() + rows.size() * columns);
    for (GridRowTexts& row : rows) {
        const int at = static_cast<int>(rowData_.size());
        rowData_.push_back(row.data);
        for (qsizetype i = 0; i < row.texts.size() && i < static_cast<qsizetype>(columns); ++i)
            cells_[place(at, static_cast<int>(i))].text = std::move(row.texts[i]);
    }
    endInsertRows();
}

void GridModel::removeRowAt(int row)
{
    // The row must exist; it is not clamped as in insertRowAt().
    beginRemoveRows(QModelIndex(), row, row);
    const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(place(row, 0));
    cells_.erase(first, first + static_cast<std::ptrdiff_t>(columns_.size()));
    rowData_.erase(rowData_.begin() + row);
    endRemoveRows();
    // Removing a fixed row while enough others remain keeps the count, so the next row moves up
    // and becomes fixed.
    fixedRows_ = std::min(fixedRows_, rowCount());
}

void GridModel::setCellFont(int row, int column, const GridCellFont& font)
{
    const auto known = std::find(fonts_.cbegin(), fonts_.cend(), font);
    // If the font is not in the table, this is the table's size, the very place push_back() then
    // fills: with two entries, a new font gets 2. It is worked out before push_back(), which can
    // invalidate the iterator. A font without name and size matches entry 0 and so takes the
    // cell's own font away.
    const auto place = static_cast<std::uint32_t>(known - fonts_.cbegin());
    if (known == fonts_.cend())
        fonts_.push_back(font);
    changeCell(row, column, [place](GridCell& cell) { cell.font = place; });
}

void GridModel::clearCells()
{
    std::fill(cells_.begin(), cells_.end(), GridCell());
    // Entry 0 has to stay, since each cell now refers to it and cellFont() looks it up unchecked.
    fonts_.resize(1);
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void GridModel::sortRows(int column, GridSort mode)
{
    if (column < 0 || column >= columnCount() || fixedRows_ >= rowCount())
        return;
    const auto column_index = static_cast<std::size_t>(column);
    const std::size_t columns = columns_.size();
    // The rows' new order, then their cells and data moved into it.
    std::vector<std::size_t> order(rowData_.size());
    // order[n] is the old row that goes to new row n: {0, 2, 1} swaps the last two of three rows.
    // Sorting starts after the fixed rows, so those keep their own numbers.
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin() + fixedRows_, order.end(), [&](std::size_t a, std::size_t b) {
        const int compared =
            compareTexts(cells_[a * columns + column_index].text, cells_[b * columns + column_index].text, mode);
        // Descending flips the test instead of reversing the result, so equal rows keep their
        // order both ways; in GenericDescending, texts therefore come before numbers.
        return descending(mode) ? compared > 0 : compared < 0;
    });
    emit layoutAboutToBeChanged();
    std::vector<GridCell> cells(cells_.size());
    std::vector<std::int32_t> data(rowData_.size());
    for (std::size_t row = 0; row < order.size(); ++row) {
        const auto from = cells_.begin() + static_cast<std::ptrdiff_t>(order[row] * columns);
        std::move(from, from + static_cast<std::ptrdiff_t>(columns),
                  cells.begin() + static_cast<std::ptrdiff_t>(row * columns));
        data[row] = rowData_[order[row]];
    }
    cells_ = std::move(cells);
    rowData_ = std::move(data);
    emit layoutChanged();
}

} // namespace controls
