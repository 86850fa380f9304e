// Many rows of a grid written in one batch: the texts, colours, bold flags and alignments land
// in their cells, the current cell stays where it was, the view hears of the rows once at the
// end, and a cell outside the grid raises the grid's own error.

#include "platform/controls/Grid.h"
#include "platform/controls/GridBatch.h"
#include "platform/runtime/RuntimeError.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fills 100 rows through a batch and checks the cells, the signals and the current cell once the
// batch is gone. Colours, bold and alignment go to a few chosen cells, so a neighbour of each can
// show that nothing spilled over.
TEST(GridBatch, WritesTextsAndColoursAndTellsTheViewOnceAtTheEnd)
{
    controls::Grid grid;
    grid.setCols(3);
    grid.setRows(1);
    grid.setRow(0);
    grid.setCol(1);
    grid.setRows(101);
    // Both spies attach after the grid is sized and its current cell placed, so signals from that
    // setup are not counted.
    QSignalSpy moved(&grid, &controls::Grid::EnterCell);
    QSignalSpy changed(grid.gridModel(), &QAbstractItemModel::dataChanged);
    {
        // The inner block sets the batch's lifetime: its end destroys the batch, and only then is
        // the one dataChanged expected.
        controls::GridBatch cells(grid);
        for (int row = 1; row <= 100; ++row) {
            cells.setText(row, 0, u"r%1"_s.arg(row));
            cells.setText(row, 2, u"x"_s);
            // Even rows alone are coloured, which is why row 58 is checked for the colour and row
            // 57 for its absence.
            if (row % 2 == 0)
                cells.setForeColor(row, 2, 0x0000FF);
        }
        cells.setBackColor(5, 1, 0xC0FFFF);
        cells.setBold(6, 0, true);
        cells.setAlignment(7, 2, controls::GridAlignment::CenterCenter);
        EXPECT_EQ(changed.count(), 0) << "nothing is told while the batch lives";
    }
    // An assertion that stops the test here, since the next lines read the first recorded signal
    // and would index an empty list.
    ASSERT_EQ(changed.count(), 1);
    // The one signal spans every written cell: rows 1 to 100, columns 0 to 2. Header row 0 was not
    // written and lies outside it.
    EXPECT_EQ(changed.at(0).at(0).toModelIndex(), grid.gridModel()->index(1, 0));
    EXPECT_EQ(changed.at(0).at(1).toModelIndex(), grid.gridModel()->index(100, 2));
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.TextMatrix(57, 0), u"r57"_s);
    EXPECT_EQ(grid.gridModel()->cell(58, 2).foreColor, 0x0000FF);
    EXPECT_EQ(grid.gridModel()->cell(57, 2).foreColor, 0);
    EXPECT_EQ(grid.gridModel()->cell(58, 0).foreColor, 0);
    EXPECT_EQ(grid.gridModel()->cell(5, 1).backColor, 0xC0FFFF);
    EXPECT_EQ(grid.gridModel()->cell(5, 2).backColor, 0);
    EXPECT_EQ(grid.gridModel()->cell(6, 0).bold, std::optional<bool>(true));
    // Bold and alignment are optionals, so an untouched cell holds no value, which differs from a
    // stored false.
    EXPECT_FALSE(grid.gridModel()->cell(6, 1).bold.has_value());
    EXPECT_EQ(grid.gridModel()->cell(7, 2).alignment, std::optional(controls::GridAlignment::CenterCenter));
    EXPECT_FALSE(grid.gridModel()->cell(7, 1).alignment.has_value());
    // The model speaks again after the batch.
    grid.setTextMatrix(3, 1, u"y"_s);
    EXPECT_EQ(changed.count(), 2);
}

TEST(GridBatch, ACellOutsideTheGridRaisesTheGridsError)
{
    controls::Grid grid;
    grid.setCols(2);
    grid.setRows(3);
    controls::GridBatch cells(grid);
    // Runs one write and returns the number of the error it raised, or 0 if it raised none, so a
    // write that is wrongly accepted fails the comparison with 381.
    const auto code = [](auto write) {
        try {
            write();
        } catch (const basic::RuntimeError& error) {
            return error.number();
        }
        return 0;
    };
    // With 3 rows and 2 columns the valid indexes are 0 to 2 and 0 to 1, so row 3 and column 2 are
    // the first ones past the edge.
    EXPECT_EQ(code([&] { cells.setText(3, 0, u"a"_s); }), 381);
    EXPECT_EQ(code([&] { cells.setForeColor(1, 2, 1); }), 381);
    EXPECT_EQ(code([&] { cells.setForeColor(-1, 0, 1); }), 381);
    EXPECT_EQ(code([&] { cells.setBackColor(3, 0, 1); }), 381);
    EXPECT_EQ(code([&] { cells.setBold(0, 2, true); }), 381);
    EXPECT_EQ(code([&] { cells.setAlignment(5, 0, controls::GridAlignment::CenterCenter); }), 381);
}

} // namespace
