#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QPalette>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// The cells of a Grid: texts, per-cell formats, a data number per row and per-column
// settings, with fixed rows and columns at the top and left. Colours are kept as the
// integers the windows write (see ColorValue.h), so they read back unchanged.
namespace controls {

// Cell alignments, numbered as the windows give them (one byte: each cell holds its own).
enum class GridAlignment : std::uint8_t {
    LeftTop = 0,
    LeftCenter = 1,
    LeftBottom = 2,
    CenterTop = 3,
    CenterCenter = 4,
    CenterBottom = 5,
    RightTop = 6,
    RightCenter = 7,
    RightBottom = 8,
    General = 9, // texts left, numbers right, vertically centred
};

enum class GridSort {
    // Numbers (in the regional format) as numbers, before texts; texts without regard to case.
    // Texts sort in the alphabet of the regional language (RegionalOrder.h).
    GenericAscending = 1,
    GenericDescending = 2,
    NumericAscending = 3, // every text by its numeric value (a text that is no number is 0)
    NumericDescending = 4,
    StringNoCaseAscending = 5,
    StringNoCaseDescending = 6,
    StringAscending = 7,
    StringDescending = 8,
};

// A cell's own font name and size, where it was given either.
struct GridCellFont {
    std::optional<QString> name;
    std::optional<double> size;
    bool operator==(const GridCellFont&) const = default;
};

// A cell: its text and the formats it was given. The cells of a grid of many thousand rows lie
// in one block, so a cell is kept small: the rare font name and size stand in a table of the
// grid (GridModel::cellFont).
struct GridCell {
    QString text;
    std::int32_t foreColor = 0; // 0: the grid's own colour
    std::int32_t backColor = 0;
    std::optional<bool> bold;
    std::optional<bool> underline;
    std::optional<GridAlignment> alignment;
    std::uint32_t font = 0; // the place of its GridCellFont in the grid's table; 0: none
};

// A row to append: its cell texts from the first column, and its data number.
struct GridRowTexts {
    QStringList texts;
    std::int32_t data = 0;
};

class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit GridModel(QObject* parent = nullptr);
    // The palette the cells' system colours and the fixed cells' colours come from: the
    // application's, or another one given (the paper's while a picture for printing is drawn).
    void setColours(std::optional<QPalette> palette) { colours_ = std::move(palette); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setRowCountTo(int rows);
    void setColumnCountTo(int columns);
    int fixedRows() const { return fixedRows_; }
    int fixedColumns() const { return fixedColumns_; }
    void setFixedRows(int rows);
    void setFixedColumns(int columns);
    bool isFixed(int row, int column) const { return row < fixedRows_ || column < fixedColumns_; }
    // Whether the grid has a cell at row and column.
    bool holds(int row, int column) const
    {
        return row >= 0 && column >= 0 && std::size_t(row) < rowData_.size() &&
               std::size_t(column) < columns_.size();
    }

    const GridCell& cell(int row, int column) const;
    // Changes one cell through `change` and repaints it.
    template <class Change> void changeCell(int row, int column, Change change)
    {
        change(cells_[place(row, column)]);
        const QModelIndex at = index(row, column);
        emit dataChanged(at, at);
    }
    // Changes one cell through `change`, telling the view nothing: for a batch of changes that
    // tells it once of them all (GridBatch.h).
    template <class Change> void changeCellQuietly(int row, int column, Change change)
    {
        change(cells_[place(row, column)]);
    }
    // A cell's own font name and size (none of either for a cell without them).
    const GridCellFont& cellFont(const GridCell& cell) const { return fonts_[cell.font]; }
    // Gives a cell its own font name and size, and repaints it.
    void setCellFont(int row, int column, const GridCellFont& font);

    std::int32_t rowData(int row) const { return rowData_[static_cast<std::size_t>(row)]; }
    void setRowData(int row, std::int32_t value) { rowData_[static_cast<std::size_t>(row)] = value; }

    GridAlignment columnAlignment(int column) const;
    void setColumnAlignment(int column, GridAlignment alignment);
    std::optional<GridAlignment> fixedAlignment(int column) const;
    void setFixedAlignment(int column, GridAlignment alignment);

    // Inserts a row before `row` (rows() appends) with the given cell texts.
    void insertRowAt(int row, const QStringList& texts);
    // Appends the rows in one insertion, filled before they join the model.
    void appendRows(std::vector<GridRowTexts> rows);
    void removeRowAt(int row);
    // Empties every cell's text and format; the sizes and row data stay.
    void clearCells();
    // Reorders the non-fixed rows by the texts of one column; rows keep their cells, formats
    // and row data. Rows that compare equal keep their order.
    void sortRows(int column, GridSort mode);

private:
    struct Column {
        GridAlignment alignment = GridAlignment::General;
        std::optional<GridAlignment> fixedAlignment;
    };

    Qt::Alignment alignmentOf(int row, int column) const;
    // Where a cell stands in `cells_`.
    std::size_t place(int row, int column) const
    {
        return static_cast<std::size_t>(row) * columns_.size() + static_cast<std::size_t>(column);
    }

    // The cells row after row, each row as many as there are columns, in one block: a grid of
    // thousands of rows costs no allocation of its own per row, to fill or to free.
    std::vector<GridCell> cells_;
    // Each row's data number.
    std::vector<std::int32_t> rowData_;
    std::vector<Column> columns_;
    // The fonts cells were given, each once; the first is none.
    std::vector<GridCellFont> fonts_{GridCellFont()};
    int fixedRows_ = 1;
    int fixedColumns_ = 1;
    std::optional<QPalette> colours_;
};

} // namespace controls
