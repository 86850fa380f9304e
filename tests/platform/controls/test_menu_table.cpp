// Menus built from a table: every named row found again by its name, in menu order, with its
// shortcut, fixed caption and submenu.

#include "platform/controls/MenuTable.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

using M = controls::MenuEntry;

const M entries[] = {
    {M::Menu, "MnuDosya", nullptr},
    {M::Item, "mnuyeni", "MnuDosya", "F2"},
    {M::Separator, "cizgi1", "MnuDosya"},
    {M::Separator, "", "MnuDosya"},
    {M::Item, "mnuçık", "MnuDosya", nullptr, "Çık"},
    {M::Menu, "mnuhastalıklar", "MnuDosya"},
    {M::Item, "smnuyeni", "mnuhastalıklar"},
};

TEST(MenuTable, BuildsEveryRowUnderItsName)
{
    QMenuBar bar;
    const controls::MenuSet menus = controls::buildMenus(&bar, entries);

    ASSERT_NE(menus.menu(QStringLiteral("MnuDosya")), nullptr);
    EXPECT_EQ(bar.actions().size(), 1);
    QAction* item = menus.item(QStringLiteral("mnuyeni"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->objectName(), QStringLiteral("mnuyeni"));
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_TRUE(menus.item(QStringLiteral("cizgi1"))->isSeparator());
    EXPECT_EQ(menus.item(QStringLiteral("mnuçık"))->text(), QStringLiteral("Çık"));

    // The submenu is an item of its parent (its menu action) and a menu of its own.
    QMenu* diseases = menus.menu(QStringLiteral("mnuhastalıklar"));
    ASSERT_NE(diseases, nullptr);
    EXPECT_EQ(menus.item(QStringLiteral("mnuhastalıklar")), diseases->menuAction());
    EXPECT_EQ(diseases->actions(), QList<QAction*>{menus.item(QStringLiteral("smnuyeni"))});

    // In menu order, the unnamed separator included.
    const QList<QAction*> file = menus.menu(QStringLiteral("MnuDosya"))->actions();
    ASSERT_EQ(file.size(), 5);
    EXPECT_TRUE(file[2]->isSeparator());
    EXPECT_TRUE(file[2]->objectName().isEmpty());
    EXPECT_EQ(file[4], diseases->menuAction());
}

TEST(MenuTable, PopupMenusBelongToTheirOwner)
{
    QWidget owner;
    const M popup[] = {{M::Menu, "mnupicture", nullptr}, {M::Item, "mnuload", "mnupicture"}};
    const controls::MenuSet menus = controls::buildPopupMenus(&owner, popup);

    QMenu* menu = menus.menu(QStringLiteral("mnupicture"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parentWidget(), &owner);
    EXPECT_EQ(menu->actions(), QList<QAction*>{menus.item(QStringLiteral("mnuload"))});
}

} // namespace
