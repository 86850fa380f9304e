#include "platform/controls/ReportStyle.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A table widget's column widens to its widest cell, measured in the cell's own font where it
// has one, with the style's margins and the grid's line; a column whose texts fit keeps its
// width, and one given no width stays hidden whatever it holds.
TEST(TableWidening, ColumnsWidenToTheirCellsInTheirFontsAndHiddenOnesStayHidden)
{
    QTableWidget table(2, 3);
    table.setColumnWidth(0, 60);
    table.setColumnWidth(1, 120);
    table.horizontalHeader()->setMinimumSectionSize(0);
    table.setColumnWidth(2, 0);
    const QString name = u"Gülşen Çağlayan Öztürkoğlu Karaosmanoğlu"_s;
    auto* bold = new QTableWidgetItem(name);
    QFont boldFont = table.font();
    boldFont.setBold(true);
    bold->setFont(boldFont);
    table.setItem(0, 0, new QTableWidgetItem(u"Ali Er"_s));
    table.setItem(1, 0, bold);
    table.setItem(0, 1, new QTableWidgetItem(u"12.05.2025"_s));
    table.setItem(0, 2, new QTableWidgetItem(u"a long hidden text that is never shown"_s));

    controls::widenColumnsToTheirTexts(table);

    const int margins = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1) + 1;
    const qreal boldName = QFontMetricsF(boldFont).horizontalAdvance(name);
    ASSERT_GT(boldName, QFontMetricsF(table.font()).horizontalAdvance(name)) << "the bold name is the wider";
    EXPECT_GE(table.columnWidth(0), boldName + margins);
    EXPECT_LE(table.columnWidth(0), boldName + margins + 2);
    EXPECT_EQ(table.columnWidth(1), 120);
    EXPECT_EQ(table.columnWidth(2), 0);
}

} // namespace
