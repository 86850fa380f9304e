#include "platform/controls/ColumnWidening.h"

#include <QApplication>
#include <QFont>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A shown table of `rows` rows whose widening notes each row it is given to measure and each
// time the header is measured with them.
struct WatchedTable {
    explicit WatchedTable(int rows) : model(0, 1)
    {
        view.setModel(&model);
        view.resize(300, 200);
        widening = new controls::ColumnWidening(view, [this](int firstRow, int endRow, bool withHeader) {
            if (measured.size() < std::size_t(model.rowCount()))
                measured.resize(std::size_t(model.rowCount()), 0);
            for (int row = firstRow; row < endRow; ++row)
                ++measured[std::size_t(row)];
            headers += withHeader ? 1 : 0;
        });
        widening->watch(model);
        for (int row = 0; row < rows; ++row)
            model.appendRow(new QStandardItem(QStringLiteral("Ayşe Yılmaz %1").arg(row)));
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // The rows the widening never measured (from `from` on).
    std::vector<int> unmeasured(int from = 0) const
    {
        std::vector<int> rows;
        for (int row = from; row < model.rowCount(); ++row)
            if (std::size_t(row) >= measured.size() || measured[std::size_t(row)] == 0)
                rows.push_back(row);
        return rows;
    }
    // Lets the event loop run until every row is measured (or a long while has passed).
    void settle()
    {
        static_cast<void>(QTest::qWaitFor([this] { return unmeasured().empty(); }, 5000));
        QApplication::processEvents();
    }
    void forget()
    {
        measured.assign(measured.size(), 0);
        headers = 0;
    }

    QStandardItemModel model;
    QTableView view;
    controls::ColumnWidening* widening = nullptr;
    std::vector<int> measured;
    int headers = 0;
};

// A list of thousands is measured a slice at a time while the event loop is idle: every row is
// measured in the end, those at the ends of each slice too, wherever the view is scrolled.
TEST(ColumnWidening, EveryRowOfALongListIsMeasuredSliceBySlice)
{
    for (const int scrolledTo : {0, 4321}) {
        WatchedTable table(0);
        table.model.insertRows(0, 10001);
        table.view.scrollTo(table.model.index(scrolledTo, 0), QAbstractItemView::PositionAtTop);
        table.settle();
        EXPECT_EQ(table.unmeasured(), std::vector<int>{}) << "scrolled to row " << scrolledTo;
    }
}

// Rows inserted and then a row changed, both before the event loop runs, are all measured: the
// change adds its row to those noted, never replacing the inserted ones. Short lists are
// measured at once, long ones in slices; the changed row lies before, inside or at the end of
// the inserted ones.
TEST(ColumnWidening, RowsInsertedAndThenChangedBeforeTheEventLoopAreAllMeasured)
{
    struct Case {
        int inserted;
        int changed;
    };
    for (const Case c : {Case{5, 4}, Case{5, 0}, Case{3000, 2999}, Case{3000, 1500}, Case{2500, 2504}}) {
        WatchedTable table(5);
        table.settle();
        table.forget();
        table.model.insertRows(5, c.inserted);
        table.model.setData(table.model.index(c.changed, 0), QStringLiteral("Gülşen Çağlayan Öztürkoğlu"));
        static_cast<void>(QTest::qWaitFor([&table] { return table.unmeasured(5).empty(); }, 3000));
        EXPECT_EQ(table.unmeasured(5).size(), 0U) << c.inserted << " inserted, row " << c.changed << " changed";
    }
}

// A change of the view's font measures every row again, and a change of the header's texts
// measures the header.
TEST(ColumnWidening, AFontOrHeaderChangeMeasuresAgain)
{
    WatchedTable table(30);
    table.settle();
    ASSERT_TRUE(table.unmeasured().empty());

    table.forget();
    QFont larger = table.view.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    table.view.setFont(larger);
    table.settle();
    EXPECT_TRUE(table.unmeasured().empty()) << "the new font measured every row";
    EXPECT_GT(table.headers, 0) << "and the header";

    table.forget();
    table.model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Hastanın adı ve soyadı"));
    static_cast<void>(QTest::qWaitFor([&table] { return table.headers > 0; }, 2000));
    EXPECT_GT(table.headers, 0) << "the new header text measured";
}

} // namespace
