// Copy and paste of a block of grid cells through the system clipboard, in the form spreadsheet
// programs exchange: a tab between cells, a line break between rows.

#include "platform/controls/Grid.h"
#include "platform/controls/GridClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A grid of 4 rows and 4 columns, row 0 and column 0 fixed, cell (r, c) holding "rc".
struct Block {
    QWidget window;
    // The window is the grid's parent and deletes it, so the raw pointer needs no delete.
    controls::Grid* grid = new controls::Grid(&window);

    Block()
    {
        grid->setRows(4);
        grid->setCols(4);
        grid->setFixedRows(1);
        grid->setFixedCols(1);
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                grid->setTextMatrix(row, column, QString::number(row) + QString::number(column));
    }

    // Joins the four cells of a row with bars, so that one string comparison covers the row and an
    // emptied cell shows as two adjacent bars.
    QString row(int at) const
    {
        QStringList cells;
        for (int column = 0; column < 4; ++column)
            cells << grid->TextMatrix(at, column);
        return cells.join(u'|');
    }
};

TEST(GridClipboard, CopiesTheSelectedBlockAsTabsAndCarriageReturns)
{
    Block block;
    block.grid->setRow(1);
    block.grid->setCol(2);
    // The current cell (1, 2) is one corner and (2, 3) the other, which selects 12, 13, 22 and 23.
    block.grid->setRowSel(2);
    block.grid->setColSel(3);
    controls::copyGridBlock(*block.grid);
    // Rows are parted by a bare carriage return, and none follows the last row.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"12\t13\r22\t23"_s);
}

struct PasteCase {
    const char* name;
    const char* clipboard;
    int row;
    int column;
    QStringList rows; // rows 1 to 3 afterwards
};

// A line feed, a carriage return or the pair each end one row, and a trailing break adds no empty
// row. From (2, 2) only two rows and two columns fit, so c, f and everything from g on are
// dropped. In "a\n\tb" the first row has one cell and leaves 12 and 13 alone, while the empty cell
// before the tab clears 21. With the current cell at (0, 0) the text lands in (1, 1), the first
// cell that is not fixed.
const PasteCase pasteCases[] = {
    {"FromASpreadsheetWithLineFeeds", "a\tb\r\nc\td\r\n", 1, 1, {u"10|a|b|13"_s, u"20|c|d|23"_s, u"30|31|32|33"_s}},
    {"CarriageReturns", "a\tb\rc\td", 2, 2, {u"10|11|12|13"_s, u"20|21|a|b"_s, u"30|31|c|d"_s}},
    {"BeyondTheGridIsDropped", "a\tb\tc\nd\te\tf\ng\th\ti\nj", 2, 2, {u"10|11|12|13"_s, u"20|21|a|b"_s, u"30|31|d|e"_s}},
    {"ShortRowsKeepTheRest", "a\n\tb", 1, 1, {u"10|a|12|13"_s, u"20||b|23"_s, u"30|31|32|33"_s}},
    {"FixedCellsAreNotWritten", "a", 0, 0, {u"10|a|12|13"_s, u"20|21|22|23"_s, u"30|31|32|33"_s}},
};

class GridPaste : public testing::TestWithParam<PasteCase> {};

TEST_P(GridPaste, FillsFromTheCurrentCell)
{
    Block block;
    QGuiApplication::clipboard()->setText(QString::fromLatin1(GetParam().clipboard));
    block.grid->setRow(GetParam().row);
    block.grid->setCol(GetParam().column);
    // True is expected even where part of the text falls outside the grid.
    EXPECT_TRUE(controls::pasteGridBlock(*block.grid));
    EXPECT_EQ(block.row(0), u"00|01|02|03"_s);
    EXPECT_EQ(QStringList({block.row(1), block.row(2), block.row(3)}), GetParam().rows);
}

// The case name becomes part of the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Texts, GridPaste, testing::ValuesIn(pasteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GridClipboard, TheKeysCopyAndPasteWhileTheGridHasTheFocus)
{
    Block block;
    block.window.show();
    block.window.activateWindow();
    // Keyboard focus needs an active window, so the test stops here if the window does not become
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&block.window));
    block.grid->setFocus();
    QGuiApplication::clipboard()->setText(u"x"_s);
    block.grid->setRow(1);
    block.grid->setCol(1);
    QTest::keyClick(block.grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(block.grid->TextMatrix(1, 1), u"11"_s) << "no keys without enabling them";

    // From here the same key press that left the cell at 11 has to paste.
    controls::enableGridClipboard(*block.grid);
    block.grid->setRow(3);
    block.grid->setCol(3);
    QTest::keyClick(block.grid, Qt::Key_C, Qt::ControlModifier);
    // No range was selected, so the current cell alone is copied. It replaces the x on the
    // clipboard, and the 33 pasted below can therefore only come from this copy.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"33"_s);
    block.grid->setRow(1);
    block.grid->setCol(1);
    QTest::keyClick(block.grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(block.grid->TextMatrix(1, 1), u"33"_s);
}

} // namespace
