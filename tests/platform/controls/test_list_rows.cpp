// The compact rows of a long list: cells read back as appended, whatever their letters, rows
// put in a new order, and the round trip through lists of texts.

#include "platform/controls/ListRows.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using controls::ListRows;

namespace {

ListRows sample()
{
    ListRows rows;
    rows.startRow();
    rows.appendCell(QByteArrayView("Ali Yılmaz"));
    rows.appendCell(u"1980"_s);
    rows.appendCell(QByteArrayView());
    rows.appendCell(u"İğdır 李"_s);
    rows.startRow(); // a row without cells
    rows.startRow();
    rows.appendCell(u"Şule"_s);
    return rows;
}

} // namespace

TEST(ListRows, CellsReadBackAsAppendedAndEmptyBeyondThem)
{
    const ListRows rows = sample();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.row(0), (QStringList{u"Ali Yılmaz"_s, u"1980"_s, QString(), u"İğdır 李"_s}));
    EXPECT_EQ(rows.cellCount(1), 0);
    EXPECT_EQ(rows.cell(1, 0), QString());
    EXPECT_EQ(rows.cell(2, 0), u"Şule"_s);
    EXPECT_EQ(rows.utf8(0, 3), QByteArrayView("İğdır 李"));
    for (const auto& [row, column] : {std::pair(0, 4), std::pair(0, -1), std::pair(3, 0), std::pair(-1, 0)})
        EXPECT_EQ(rows.cell(row, column), QString()) << row << ' ' << column;
}

TEST(ListRows, ReorderPutsRowsInTheGivenOrderAndDropsTheOthers)
{
    ListRows rows = sample();
    rows.reorder({2, 0});
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.cell(0, 0), u"Şule"_s);
    EXPECT_EQ(rows.cell(1, 3), u"İğdır 李"_s);
    // Rows appended after a reorder keep their own cells.
    rows.startRow();
    rows.appendCell(u"Can"_s);
    EXPECT_EQ(rows.toLists(),
              (QList<QStringList>{{u"Şule"_s}, {u"Ali Yılmaz"_s, u"1980"_s, QString(), u"İğdır 李"_s}, {u"Can"_s}}));
}

TEST(ListRows, ListsOfTextsMakeTheSameRows)
{
    const QList<QStringList> lists{{u"a"_s, QString(), u"ç"_s}, {}, {u"x\ty"_s}};
    EXPECT_EQ(ListRows::fromLists(lists).toLists(), lists);
    EXPECT_TRUE(ListRows::fromLists({}).isEmpty());
}

// A text is stored as its UTF-8, also across the many growths of a long list's buffer: letters
// beyond the first plane and the empty text read back as appended; a lone half of a pair, which
// no letter is, reads back as the replacement character.
TEST(ListRows, TextsAreStoredAsTheirUtf8AsTheListGrows)
{
    const QString texts[] = {u"Ali"_s, u"Gülşen Öztürk"_s, QString::fromUcs4(U"\U0001F600 x", 3), QString(),
                             u"李小龍"_s};
    ListRows rows;
    for (int row = 0; row < 3000; ++row) {
        rows.startRow();
        for (const QString& text : texts)
            rows.appendCell(text + QString::number(row).repeated(row % 7));
        rows.appendCell(QString(QChar(0xD800)) + u"a"_s);
    }
    ASSERT_EQ(rows.size(), 3000);
    for (int row = 0; row < 3000; ++row) {
        for (qsizetype column = 0; column < qsizetype(std::size(texts)); ++column) {
            const QString text = texts[column] + QString::number(row).repeated(row % 7);
            ASSERT_EQ(rows.cell(row, column), text) << row << ' ' << column;
            ASSERT_EQ(rows.utf8(row, column), QByteArrayView(text.toUtf8())) << row << ' ' << column;
        }
        ASSERT_EQ(rows.cell(row, qsizetype(std::size(texts))), QString(QChar(0xFFFD)) + u"a"_s) << row;
    }
}
