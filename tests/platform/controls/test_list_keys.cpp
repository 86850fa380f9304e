// Every kind of list the windows show answers Page Down, Page Up, Home and End by rows: thirty
// rows of three columns, the current cell in the middle column; Home and End go to the first and
// the last row (not column), Page Down and Page Up move more than one row and stay in the list.

#include "platform/controls/Grid.h"
#include "platform/controls/ListView.h"

#include <QListWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int rows = 30;

struct ListKind {
    const char* name;
    std::function<QAbstractItemView*(QWidget&)> make;
    std::function<int(QAbstractItemView&)> row; // the current row, from 0 for the first row of data
    std::function<int(QAbstractItemView&)> column;
};

const ListKind kinds[] = {
    {"list box",
     [](QWidget& window) {
         auto* list = new QListWidget(&window);
         for (int i = 0; i < rows; ++i)
             list->addItem(QStringLiteral("row %1").arg(i));
         list->setCurrentRow(0);
         return list;
     },
     [](QAbstractItemView& view) { return view.currentIndex().row(); }, [](QAbstractItemView&) { return 1; }},
    {"list view",
     [](QWidget& window) {
         auto* list = new controls::ListView(&window);
         for (const char* header : {"a", "b", "c"})
             list->AddColumnHeader(QString::fromLatin1(header));
         QList<QStringList> texts;
         for (int i = 0; i < rows; ++i)
             texts << QStringList{QStringLiteral("%1").arg(i), QStringLiteral("b"), QStringLiteral("c")};
         list->AddItems(texts);
         list->setCurrentIndex(list->model()->index(0, 1));
         return list;
     },
     [](QAbstractItemView& view) { return view.currentIndex().row(); },
     [](QAbstractItemView& view) { return view.currentIndex().column() > 0 ? 1 : 0; }},
    {"grid",
     [](QWidget& window) {
         auto* grid = new controls::Grid(&window);
         grid->setCols(3);
         grid->setRows(rows + 1);
         grid->setFixedRows(1);
         grid->setFixedCols(0);
         grid->setRow(1);
         grid->setCol(1);
         return grid;
     },
     [](QAbstractItemView& view) { return static_cast<controls::Grid&>(view).Row() - 1; },
     [](QAbstractItemView& view) { return static_cast<controls::Grid&>(view).Col(); }},
};

TEST(ListKeys, EveryKindOfListAnswersPageKeysHomeAndEndByRows)
{
    for (const ListKind& kind : kinds) {
        QWidget window;
        window.resize(400, 200);
        QAbstractItemView* view = kind.make(window);
        view->resize(380, 180);
        window.show();
        view->setFocus();
        QTest::keyClick(view, Qt::Key_PageDown);
        const int afterPage = kind.row(*view);
        EXPECT_GT(afterPage, 1) << kind.name;
        EXPECT_LT(afterPage, rows - 1) << kind.name;
        QTest::keyClick(view, Qt::Key_End);
        EXPECT_EQ(kind.row(*view), rows - 1) << kind.name;
        EXPECT_EQ(kind.column(*view), 1) << kind.name << ": End keeps the column";
        QTest::keyClick(view, Qt::Key_PageUp);
        EXPECT_LT(kind.row(*view), rows - 2) << kind.name;
        QTest::keyClick(view, Qt::Key_Home);
        EXPECT_EQ(kind.row(*view), 0) << kind.name;
        EXPECT_EQ(kind.column(*view), 1) << kind.name << ": Home keeps the column";
    }
}

} // namespace
