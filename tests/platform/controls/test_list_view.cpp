#include "platform/controls/ColumnWidening.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Twips.h"
#include "platform/runtime/RegionalSettings.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using controls::ListItem;
using controls::ListView;

namespace {

struct Person {
    QString name, birth, city;
};

// A finder's result list: the name, then the birth date and city; a hidden number column.
struct ResultList {
    QWidget window;
    ListView* list = new ListView(&window);

    ResultList()
    {
        list->setGeometry(0, 0, 500, 200);
        // Sorting by a header click, as the windows' ColumnClick handlers do.
        QObject::connect(list, &ListView::ColumnClick, list, &ListView::sortByHeaderClick);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    void fill(const QList<Person>& people)
    {
        list->ClearItems();
        list->ClearColumnHeaders();
        list->AddColumnHeader(QStringLiteral("Adı"), 2400);
        list->AddColumnHeader(QStringLiteral("Doğum"), 1200);
        list->AddColumnHeader(QStringLiteral("Şehir"), 1500);
        list->AddColumnHeader(QStringLiteral("No"), 0);
        int number = 0;
        for (const Person& person : people) {
            ListItem* item = list->AddItem(person.name, QStringLiteral("k%1").arg(++number));
            item->setSubItems(1, person.birth);
            item->setSubItems(2, person.city);
            item->setSubItems(3, QString::number(number));
            item->setTag(number);
        }
    }

    void clickHeader(int column)
    {
        QHeaderView* header = list->header();
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    QStringList names()
    {
        QStringList shown;
        for (int i = 1; i <= list->ItemCount(); ++i)
            shown << list->ListItems(i)->Text();
        return shown;
    }
};

const QList<Person> people = {
    {QStringLiteral("Zeynep"), QStringLiteral("09.05.1990"), QStringLiteral("İzmir")},
    {QStringLiteral("ahmet"), QStringLiteral("10.01.1985"), QStringLiteral("Ankara")},
    {QStringLiteral("Mehmet"), QStringLiteral("01.12.2001"), QStringLiteral("Bursa")},
};

} // namespace

TEST(ListView, ColumnsAndItemsWithKeysAndTags)
{
    ResultList results;
    results.fill(people);
    ListView* list = results.list;
    EXPECT_EQ(list->ColumnHeaderCount(), 4);
    EXPECT_EQ(list->ColumnHeaderText(1), QStringLiteral("Doğum"));
    EXPECT_EQ(list->ColumnHeaderWidth(0), 2400);
    EXPECT_EQ(list->header()->sectionSize(0), 160);
    EXPECT_EQ(list->ColumnHeaderWidth(3), 0);
    EXPECT_EQ(list->header()->sectionSize(3), 0); // a hidden number column

    EXPECT_EQ(list->ItemCount(), 3);
    ListItem* mehmet = list->ItemByKey(QStringLiteral("k3"));
    ASSERT_NE(mehmet, nullptr);
    EXPECT_EQ(mehmet->Text(), QStringLiteral("Mehmet"));
    EXPECT_EQ(mehmet->SubItems(2), QStringLiteral("Bursa"));
    EXPECT_EQ(mehmet->Tag().toInt(), 3);
    EXPECT_EQ(list->AddItem(QStringLiteral("again"), QStringLiteral("k3")), nullptr); // keys are unique
    EXPECT_EQ(list->ItemCount(), 3);
    EXPECT_EQ(list->ItemByKey(QStringLiteral("none")), nullptr);
}

TEST(ListView, HeaderClicksToggleTheOrderWhicheverColumnAndRefillsKeepIt)
{
    ResultList results;
    results.fill(people);
    EXPECT_EQ(results.names(), QStringList({u"Zeynep"_s, u"ahmet"_s, u"Mehmet"_s})); // as added: not sorted yet
    EXPECT_FALSE(results.list->Sorted());

    // The user clicks the name header: descending first, since the order flips from
    // ascending. Letter case does not count.
    results.clickHeader(0);
    EXPECT_TRUE(results.list->Sorted());
    EXPECT_EQ(results.list->SortKey(), 0);
    EXPECT_EQ(results.names(), QStringList({u"Zeynep"_s, u"Mehmet"_s, u"ahmet"_s}));
    results.clickHeader(0);
    EXPECT_EQ(results.names(), QStringList({u"ahmet"_s, u"Mehmet"_s, u"Zeynep"_s}));

    // Another column flips the order again; dates sort by their characters.
    results.clickHeader(1);
    EXPECT_EQ(results.list->SortKey(), 1);
    EXPECT_EQ(results.list->SortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(results.names(), QStringList({u"ahmet"_s, u"Zeynep"_s, u"Mehmet"_s}));

    // A new search refills the list: it comes in the order last chosen, although the
    // sort column's texts are written after the rows were added.
    results.fill({{QStringLiteral("Can"), QStringLiteral("01.01.2000"), QString()},
                  {QStringLiteral("Ece"), QStringLiteral("31.01.2000"), QString()},
                  {QStringLiteral("Ali"), QStringLiteral("15.01.2000"), QString()}});
    EXPECT_EQ(results.names(), QStringList({u"Ece"_s, u"Ali"_s, u"Can"_s}));
    EXPECT_EQ(results.list->SortKey(), 1);
    EXPECT_EQ(results.list->ColumnHeaderCount(), 4);

    // Also without reading it first: once the event loop has run, the rows stand sorted.
    results.list->AddItem(QStringLiteral("Deniz"))->setSubItems(1, QStringLiteral("20.01.2000"));
    QCoreApplication::processEvents();
    EXPECT_EQ(results.list->topLevelItem(1)->text(0), QStringLiteral("Deniz"));
}

// A result list filled at once: each row's cells in their columns, in the order the user chose
// by a header click before, a row with fewer cells than columns left blank beyond them.
TEST(ListView, RowsAddedAtOnceKeepTheirCellsAndTheChosenOrder)
{
    ResultList results;
    results.fill(people);
    results.clickHeader(2); // by city, descending
    results.list->ClearItems();
    results.list->AddItems({{QStringLiteral("Can"), QStringLiteral("01.01.2000"), QStringLiteral("Bursa")},
                            {QStringLiteral("Ece"), QStringLiteral("31.01.2000"), QStringLiteral("Van")},
                            {QStringLiteral("Ali")}});
    EXPECT_EQ(results.names(), QStringList({u"Ece"_s, u"Can"_s, u"Ali"_s}));
    const ListItem* can = results.list->ListItems(2);
    EXPECT_EQ(can->SubItems(1), QStringLiteral("01.01.2000"));
    EXPECT_EQ(can->SubItems(2), QStringLiteral("Bursa"));
    EXPECT_EQ(can->Key(), QString());
    EXPECT_EQ(results.list->ListItems(3)->SubItems(1), QString());
}

TEST(ListView, SelectionClicksAndKeys)
{
    ResultList results;
    results.fill(people);
    ListView* list = results.list;
    QSignalSpy itemClicks(list, &ListView::ItemClick);
    QSignalSpy doubleClicks(list, &ListView::DblClick);
    QSignalSpy keyUps(list, &ListView::KeyUp);
    QSignalSpy keyPresses(list, &ListView::KeyPress);
    EXPECT_EQ(list->SelectedItem(), nullptr);

    // The user clicks the second row, then double-clicks it.
    const QPoint second = list->visualItemRect(list->ListItems(2)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second);
    ASSERT_EQ(itemClicks.count(), 1);
    EXPECT_EQ(itemClicks.at(0).at(0).value<ListItem*>(), list->ListItems(2));
    EXPECT_EQ(list->SelectedItem(), list->ListItems(2));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second);
    EXPECT_EQ(doubleClicks.count(), 1);

    // The down arrow moves the selection; its release is reported with the key code 40.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->SelectedItem(), list->ListItems(3));
    ASSERT_EQ(keyUps.count(), 1);
    EXPECT_EQ(keyUps.at(0).at(0).toInt(), 40);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(keyPresses.count(), 1);
    EXPECT_EQ(keyPresses.at(0).at(0).toInt(), 13);

    list->setSelectedItem(nullptr);
    EXPECT_EQ(list->SelectedItem(), nullptr);
    list->setSelectedItem(list->ListItems(1));
    EXPECT_EQ(list->SelectedItem(), list->ListItems(1));
}

TEST(ListView, EnsureVisibleScrollsARowIntoView)
{
    ResultList results;
    QList<Person> many;
    for (int i = 0; i < 200; ++i)
        many.append({QStringLiteral("Kişi %1").arg(i, 3, 10, QLatin1Char('0')), QString(), QString()});
    results.fill(many);
    ListItem* last = results.list->ListItems(200);
    ASSERT_FALSE(results.list->viewport()->rect().contains(results.list->visualItemRect(last)));
    results.list->EnsureVisible(last);
    EXPECT_TRUE(results.list->viewport()->rect().contains(results.list->visualItemRect(last)));
}

// Names sort in the alphabet of the regional language: under Turkish settings Ç follows C,
// dotless ı comes before i, and Ş, Ö and Ü stand in their places, not after Z.
TEST(ListView, NamesSortInTheAlphabetOfTheRegionalLanguage)
{
    struct TurkishSettings {
        TurkishSettings() { basic::setRegionalSettings(basic::RegionalSettings::turkish()); }
        ~TurkishSettings() { basic::resetRegionalSettings(); }
    } turkish;
    ResultList results;
    QList<Person> names;
    for (const char* name :
         {"Zeynep", "Şule", "Ömer", "Çağla", "İlker", "ılgaz", "Cem", "Sema", "ahmet", "Ümit", "Oya"})
        names.append({QString::fromUtf8(name), QString(), QString()});
    results.fill(names);
    results.clickHeader(0); // descending
    results.clickHeader(0); // ascending
    EXPECT_EQ(results.names(), QStringList({u"ahmet"_s, u"Cem"_s, u"Çağla"_s, u"ılgaz"_s, u"İlker"_s, u"Oya"_s, u"Ömer"_s, u"Sema"_s,
                                            u"Şule"_s, u"Ümit"_s, u"Zeynep"_s}));
}

// A column widens to its longest row, with the room the view leaves a row's text; a column whose
// texts fit keeps the width given, and one given no width stays hidden whatever it holds.
TEST(ListView, ColumnsWidenToTheirTextsAndHiddenOnesStayHidden)
{
    QWidget window;
    auto* list = new controls::ListView(&window);
    list->setGeometry(0, 0, 300, 200);
    list->AddColumnHeader(QStringLiteral("İsim"), 1600);
    list->AddColumnHeader(QStringLiteral("Branş"), 1000);
    list->AddColumnHeader(QString(), 0);
    for (const QString& name : {QStringLiteral("Ali Er"), QStringLiteral("Gülşen Çağlayan Öztürkoğlu Karaosmanoğlu")}) {
        controls::ListItem* line = list->AddItem(name);
        line->setSubItems(1, QStringLiteral("KBB"));
        line->setSubItems(2, QStringLiteral("a long hidden text that is never shown"));
    }
    list->widenColumnsToTheirTexts();
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const qreal name = QFontMetricsF(list->font()).horizontalAdvance(QStringLiteral("Gülşen Çağlayan Öztürkoğlu Karaosmanoğlu"));
    EXPECT_GE(list->header()->sectionSize(0), name + margins);
    EXPECT_LE(list->header()->sectionSize(0), name + margins + 3);
    EXPECT_EQ(list->header()->sectionSize(1), controls::twipsToPixels(1000));
    EXPECT_EQ(list->header()->sectionSize(2), 0);
    EXPECT_EQ(list->ColumnHeaderWidth(1), 1000);
}

// Filled and left to the event loop, the list widens its columns by itself: a long name far
// down a list of thousands shows whole (the list scrolling sideways to it), rows added later
// widen it again, and a list switched off keeps the widths given.
TEST(ListView, ColumnsWidenByThemselvesToARowFarDownAndToRowsAddedLater)
{
    QWidget window;
    auto* list = new controls::ListView(&window);
    list->setGeometry(0, 0, 300, 200);
    list->AddColumnHeader(QStringLiteral("İsim"), 1200);
    auto* fixed = new controls::ListView(&window);
    fixed->setWidensColumnsToTexts(false);
    fixed->AddColumnHeader(QStringLiteral("İsim"), 1200);
    const QString farDown = QStringLiteral("Gülşen Çağlayan Öztürkoğlu Karaosmanoğlu");
    const QString later = QStringLiteral("MUHAMMED ŞÜKRÜ ABDURRAHMANOĞLU ÇAĞLAYANÇ");
    QList<QStringList> rows;
    for (int i = 0; i < 5000; ++i)
        rows.append({i == 4000 ? farDown : QStringLiteral("Ali Er %1").arg(i)});
    list->AddItems(rows);
    fixed->AddItems(rows);
    window.show();
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const QFontMetricsF metrics(list->font());
    // The rows shown are measured before the list paints, the others moments later.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return list->header()->sectionSize(0) >= metrics.horizontalAdvance(farDown) + margins; }, 5000))
        << list->header()->sectionSize(0);
    EXPECT_EQ(fixed->header()->sectionSize(0), controls::twipsToPixels(1200));

    list->AddItem(later);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return list->header()->sectionSize(0) >= metrics.horizontalAdvance(later) + margins; }, 5000));
}

// A column whose rows show a picture before their text widens for the picture and the text
// together: the room the list draws each text in holds it whole, whatever the pictures' size.
TEST(ListView, AColumnWithPicturesWidensForThePictureAndItsText)
{
    for (const int side : {16, 32}) {
        SCOPED_TRACE(side);
        QWidget window;
        auto* list = new controls::ListView(&window);
        list->setGeometry(0, 0, 300, 200);
        list->setIconSize(QSize(side, side));
        list->AddColumnHeader(QStringLiteral("İsim"), 600);
        QPixmap picture(side, side);
        picture.fill(Qt::darkBlue);
        for (const QString& name : {QStringLiteral("Ali Er"), QStringLiteral("Gülşen Çağlayan Öztürkoğlu")}) {
            controls::ListItem* line = list->AddItem(name);
            line->setIcon(0, QIcon(picture));
        }
        window.show();
        QCoreApplication::processEvents();
        const QModelIndex longest = list->model()->index(1, 0);
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = list->visualRect(longest);
        option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
        option.text = longest.data().toString();
        option.icon = qvariant_cast<QIcon>(longest.data(Qt::DecorationRole));
        option.decorationSize = list->iconSize();
        option.font = list->font();
        option.fontMetrics = list->fontMetrics();
        const QRect text = list->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, list);
        EXPECT_GE(text.width(), QFontMetricsF(list->font()).horizontalAdvance(option.text))
            << "the text has " << text.width() << " px in a column of " << list->header()->sectionSize(0);
    }
}

// A list box of rows of one size, its last row short, shows every row whole: each row takes the
// room the widest needs, check box included, and the list scrolls sideways to it.
TEST(ListBoxOfRowsOfOneSize, ShowsEveryRowWholeWhateverItsLastRow)
{
    QWidget window;
    auto* list = new QListWidget(&window);
    list->setGeometry(0, 0, 160, 200);
    controls::keepRowsWhole(*list);
    const QStringList names{QStringLiteral("Gülşen Çağlayan Öztürkoğlu Karaosmanoğlu"),
                            QStringLiteral("MUHAMMED ŞÜKRÜ ABDURRAHMANOĞLU ÇAĞLAYANÇ"),
                            QStringLiteral("Zeki Su")};
    for (const QString& name : names) {
        auto* line = new QListWidgetItem(name);
        line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
        line->setCheckState(Qt::Unchecked);
        list->addItem(line);
    }
    window.show();
    QCoreApplication::processEvents();
    for (int row = 0; row < list->count(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = list->visualRect(index);
        option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasCheckIndicator;
        option.text = names[row];
        option.font = list->font();
        option.fontMetrics = list->fontMetrics();
        const QRect text = list->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, list);
        EXPECT_GE(text.width(), QFontMetricsF(list->font()).horizontalAdvance(names[row])) << row;
    }
    EXPECT_GT(list->horizontalScrollBar()->maximum(), 0);
}
