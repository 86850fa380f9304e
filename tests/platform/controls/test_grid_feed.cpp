// A grid filled a slice at a time: the first rows at once, the rest in order while the event
// loop is idle or as the grid is scrolled to them, the current cell left where it is; and a new
// fill, or the grid emptied, ending the old reading.

#include "platform/controls/Grid.h"
#include "platform/controls/GridFeed.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <stdexcept>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using controls::GridFeed;
using controls::GridRowTexts;

namespace {

// Rows "name 0" to "name <count - 1>" with their numbers as data, handed out as asked.
GridFeed::NextRows numbered(int count, const QString& name, int* asked = nullptr)
{
    return [count, name, asked, next = 0](int limit) mutable {
        if (asked != nullptr)
            ++*asked;
        std::vector<GridRowTexts> rows;
        for (; next < count && int(rows.size()) < limit; ++next)
            rows.push_back({{name + u' ' + QString::number(next)}, next});
        return rows;
    };
}

struct FedGrid {
    FedGrid()
    {
        grid.setCols(1);
        grid.setRows(1);
        grid.setFixedRows(1);
        grid.resize(200, 150);
        grid.show();
    }
    void idle()
    {
        for (int turn = 0; turn < 20; ++turn)
            QTest::qWait(2);
    }
    void expectRows(int count, const QString& name)
    {
        ASSERT_EQ(grid.Rows(), count + 1);
        for (int row = 0; row < count; ++row) {
            ASSERT_EQ(grid.TextMatrix(row + 1, 0), name + u' ' + QString::number(row)) << row;
            ASSERT_EQ(grid.RowData(row + 1), row) << row;
        }
    }
    controls::Grid grid;
    GridFeed feed{grid};
};

} // namespace

TEST(GridFeed, TheFirstRowsAtOnceTheRestInOrderWhenIdleWithoutMovingTheCurrentCell)
{
    FedGrid fed;
    fed.feed.start(numbered(5000, u"line"_s));
    EXPECT_EQ(fed.grid.Rows(), 1 + GridFeed::firstSlice);
    EXPECT_FALSE(fed.feed.complete());
    fed.grid.setRow(5);
    QSignalSpy moved(&fed.grid, &controls::Grid::SelChange);
    fed.idle();
    EXPECT_TRUE(fed.feed.complete());
    fed.expectRows(5000, u"line"_s);
    EXPECT_EQ(fed.grid.Row(), 5);
    EXPECT_EQ(moved.count(), 0);
}

TEST(GridFeed, ScrolledToItsLastRowsTheGridReadsOnAtOnce)
{
    FedGrid fed;
    fed.feed.start(numbered(5000, u"line"_s));
    QCoreApplication::processEvents(); // laid out, as the event loop lays out the grid it shows
    QScrollBar& bar = *fed.grid.verticalScrollBar();
    ASSERT_GT(bar.maximum(), 0);
    const int before = fed.grid.Rows();
    ASSERT_LT(before, 5001);
    bar.triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(fed.grid.Rows(), std::min(before + GridFeed::laterSlice, 5001));
    fed.feed.readAll();
    fed.expectRows(5000, u"line"_s);
}

TEST(GridFeed, ANewFillOrTheGridEmptiedEndsTheOldReading)
{
    FedGrid fed;
    int oldAsked = 0;
    fed.feed.start(numbered(5000, u"old"_s, &oldAsked));
    fed.grid.setRows(1);
    fed.feed.start(numbered(3000, u"new"_s));
    fed.idle();
    EXPECT_EQ(oldAsked, 1) << "the old rows were asked for once, at the start";
    fed.expectRows(3000, u"new"_s);

    int asked = 0;
    fed.grid.setRows(1);
    fed.feed.start(numbered(5000, u"again"_s, &asked));
    fed.grid.setRows(1);
    fed.idle();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(fed.grid.Rows(), 1);
}

// A slice that cannot be read ends the reading, its failure passed to whoever asked for it (the
// first slice, or the rest asked for at once): the grid keeps the rows read before, and neither the
// idle timer nor scrolling asks the failed reading again.
TEST(GridFeed, ASliceThatThrowsEndsTheReading)
{
    for (const bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "the first slice" : "the rest at once");
        FedGrid fed;
        int asked = 0;
        const auto append = [&](int limit) -> bool {
            if (++asked == (atStart ? 1 : 2))
                throw std::runtime_error("unreadable");
            fed.grid.AddRows(numbered(limit, u"line"_s)(limit));
            return true;
        };
        if (atStart) {
            EXPECT_THROW(fed.feed.startAppending(append), std::runtime_error);
        } else {
            fed.feed.startAppending(append);
            EXPECT_THROW(fed.feed.readAll(), std::runtime_error);
        }
        EXPECT_TRUE(fed.feed.complete());
        fed.grid.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        fed.idle();
        EXPECT_EQ(asked, atStart ? 1 : 2);
        EXPECT_EQ(fed.grid.Rows(), 1 + (atStart ? 0 : GridFeed::firstSlice));
    }
}
