// The long result list that shows rows it holds as texts: header clicks sort it as the item
// list sorts (the order flips whichever column, letter case not counting, the regional
// alphabet, rows alike keeping their order), a refill keeps the chosen order, the selected
// row follows its row when sorted, and a double-click reaches the window.

#include "platform/controls/RowListView.h"
#include "platform/controls/Twips.h"
#include "platform/runtime/RegionalSettings.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <cmath>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using controls::RowListView;

namespace {

struct ResultRows {
    QWidget window;
    RowListView* list = new RowListView(&window);

    ResultRows()
    {
        list->setGeometry(0, 0, 500, 200);
        QObject::connect(list, &RowListView::ColumnClick, list, &RowListView::sortByHeaderClick);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    void fill(QList<QStringList> rows)
    {
        list->ClearItems();
        list->ClearColumnHeaders();
        list->AddColumnHeader(u"Adı"_s, 2400);
        list->AddColumnHeader(u"Doğum"_s, 1200);
        list->AddColumnHeader(u"Şehir"_s, 1500);
        list->setRows(std::move(rows));
    }

    void clickHeader(int column)
    {
        QHeaderView* header = list->header();
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    QStringList column(int k)
    {
        QStringList shown;
        for (int i = 1; i <= list->ItemCount(); ++i)
            shown << list->ItemText(i, k);
        return shown;
    }
};

const QList<QStringList> peopleRows = {
    {u"Zeynep"_s, u"09.05.1990"_s, u"İzmir"_s},
    {u"ahmet"_s, u"10.01.1985"_s, u"Ankara"_s},
    {u"Mehmet"_s, u"01.12.2001"_s, u"Bursa"_s},
    {u"Can"_s},
};

} // namespace

TEST(RowListView, HeadersRowsAndCellsAsGiven)
{
    ResultRows results;
    results.fill(peopleRows);
    RowListView* list = results.list;
    EXPECT_EQ(list->ColumnHeaderCount(), 3);
    EXPECT_EQ(list->ColumnHeaderText(1), u"Doğum"_s);
    EXPECT_EQ(list->header()->sectionSize(0), controls::twipsToPixels(2400));
    EXPECT_EQ(list->header()->sectionSize(2), controls::twipsToPixels(1500));
    EXPECT_EQ(list->model()->headerData(2, Qt::Horizontal).toString(), u"Şehir"_s);
    EXPECT_EQ(list->ItemCount(), 4);
    EXPECT_FALSE(list->Sorted());
    EXPECT_EQ(results.column(0), QStringList({u"Zeynep"_s, u"ahmet"_s, u"Mehmet"_s, u"Can"_s})); // as given
    EXPECT_EQ(list->ItemText(3, 2), u"Bursa"_s);
    EXPECT_EQ(list->model()->index(2, 2).data().toString(), u"Bursa"_s);
    EXPECT_EQ(list->ItemText(4, 1), QString()); // beyond the row's cells
    EXPECT_EQ(list->SelectedIndex(), 0);
    // A refill keeps the widths the columns were given.
    results.fill(peopleRows);
    EXPECT_EQ(list->header()->sectionSize(0), controls::twipsToPixels(2400));
    list->ClearItems();
    EXPECT_EQ(list->ItemCount(), 0);
    EXPECT_EQ(list->ColumnHeaderCount(), 3);
}

TEST(RowListView, HeaderClicksToggleTheOrderWhicheverColumnAndRefillsKeepIt)
{
    ResultRows results;
    results.fill(peopleRows);
    // Descending first, since the order flips from ascending; letter case does not count.
    results.clickHeader(0);
    EXPECT_TRUE(results.list->Sorted());
    EXPECT_EQ(results.list->SortKey(), 0);
    EXPECT_EQ(results.column(0), QStringList({u"Zeynep"_s, u"Mehmet"_s, u"Can"_s, u"ahmet"_s}));
    results.clickHeader(0);
    EXPECT_EQ(results.column(0), QStringList({u"ahmet"_s, u"Can"_s, u"Mehmet"_s, u"Zeynep"_s}));
    // Another column flips the order again; dates sort by their characters, the row without
    // the cell last in descending order.
    results.clickHeader(1);
    EXPECT_EQ(results.list->SortKey(), 1);
    EXPECT_EQ(results.list->SortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(results.column(0), QStringList({u"ahmet"_s, u"Zeynep"_s, u"Mehmet"_s, u"Can"_s}));
    // A new filling comes in the order last chosen; rows alike keep the order given.
    results.fill({{u"Can"_s, u"01.01.2000"_s},
                  {u"Ece"_s, u"31.01.2000"_s},
                  {u"Ali"_s, u"01.01.2000"_s},
                  {u"Bora"_s, u"15.01.2000"_s}});
    EXPECT_EQ(results.column(0), QStringList({u"Ece"_s, u"Bora"_s, u"Can"_s, u"Ali"_s}));
}

// The chosen row stays chosen where sorting takes it; a double-click is told to the window.
TEST(RowListView, SelectionFollowsItsRowAndDoubleClicksAreTold)
{
    ResultRows results;
    results.fill(peopleRows);
    RowListView* list = results.list;
    QSignalSpy doubleClicks(list, &RowListView::DblClick);
    list->setSelectedIndex(3); // Mehmet
    results.clickHeader(0);    // descending: Zeynep, Mehmet, Can, ahmet
    EXPECT_EQ(list->SelectedIndex(), 2);
    EXPECT_EQ(list->ItemText(list->SelectedIndex()), u"Mehmet"_s);
    list->setSelectedIndex(0);
    EXPECT_EQ(list->SelectedIndex(), 0);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->itemRect(4).center());
    EXPECT_EQ(doubleClicks.count(), 1);
    EXPECT_EQ(list->ItemText(list->SelectedIndex()), u"ahmet"_s);
}

// Under Turkish settings Ç follows C, dotless ı comes before i, and Ş, Ö and Ü stand in their
// places, not after Z.
TEST(RowListView, NamesSortInTheAlphabetOfTheRegionalLanguage)
{
    struct TurkishSettings {
        TurkishSettings() { basic::setRegionalSettings(basic::RegionalSettings::turkish()); }
        ~TurkishSettings() { basic::resetRegionalSettings(); }
    } turkish;
    ResultRows results;
    QList<QStringList> names;
    for (const char* name :
         {"Zeynep", "Şule", "Ömer", "Çağla", "İlker", "ılgaz", "Cem", "Sema", "ahmet", "Ümit", "Oya"})
        names.append({QString::fromUtf8(name)});
    results.fill(names);
    results.clickHeader(0); // descending
    results.clickHeader(0); // ascending
    EXPECT_EQ(results.column(0),
              QStringList({u"ahmet"_s, u"Cem"_s, u"Çağla"_s, u"ılgaz"_s, u"İlker"_s, u"Oya"_s, u"Ömer"_s,
                           u"Sema"_s, u"Şule"_s, u"Ümit"_s, u"Zeynep"_s}));
}

namespace {

// Whether every cell of the list shows its whole text at its column's width, as the list's item
// painter shortens a text wider than the room the style leaves it.
QStringList cutCells(const RowListView& list)
{
    QStringList cut;
    const int margins = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    for (int row = 0; row < list.ItemCount(); ++row)
        for (int column = 0; column < list.ColumnHeaderCount(); ++column) {
            const QString text = list.ItemText(row + 1, column);
            if (QFontMetricsF(list.font()).horizontalAdvance(text) > list.header()->sectionSize(column) - margins)
                cut << text;
        }
    return cut;
}

} // namespace

// The columns widen to the longest text of any row (not only the first rows, Turkish letters,
// a telephone of digits) and to their headers; a column whose texts fit keeps the width given.
TEST(RowListView, ColumnsWidenToTheirTextsAndKeepTheWidthsGivenOtherwise)
{
    ResultRows results;
    QList<QStringList> rows;
    for (int i = 0; i < 3000; ++i)
        rows.append({u"Ali Er"_s, u"01.01.2000"_s, u"Van"_s});
    rows.append({u"Gülşen Çağlayan Öztürkoğlu Karaosmanoğlu"_s, u"0212 555 44 33 / 0532 111 22 33"_s, u"Muş"_s});
    rows.append({u"İİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİ"_s});
    results.fill(rows);
    RowListView* list = results.list;
    ASSERT_FALSE(cutCells(*list).isEmpty());
    list->widenColumnsToTheirTexts();
    EXPECT_EQ(cutCells(*list), QStringList());
    EXPECT_EQ(list->header()->sectionSize(2), controls::twipsToPixels(1500));
    // Each widened column is as wide as its widest text needs, within a pixel or two of kerning.
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const QFontMetricsF metrics(list->font());
    const qreal longestName = std::max(metrics.horizontalAdvance(u"Gülşen Çağlayan Öztürkoğlu Karaosmanoğlu"_s),
                                       metrics.horizontalAdvance(u"İİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİ"_s));
    EXPECT_LE(list->header()->sectionSize(0), longestName + margins + 3);
    EXPECT_LE(list->header()->sectionSize(1),
              metrics.horizontalAdvance(u"0212 555 44 33 / 0532 111 22 33"_s) + margins + 3);
    // Narrow rows do not narrow a column; a header wider than its column widens it.
    results.fill({{u"A"_s, u"B"_s, u"C"_s}});
    list->header()->resizeSection(2, 4);
    list->widenColumnsToTheirTexts();
    EXPECT_EQ(list->header()->sectionSize(0), controls::twipsToPixels(2400));
    EXPECT_GE(list->header()->sectionSize(2), list->header()->sectionSizeHint(2));
    EXPECT_GT(list->header()->sectionSize(2), QFontMetrics(list->header()->font()).horizontalAdvance(u"Şehir"_s));
}
