#pragma once

#include <QHash>
#include <QString>
#include <span>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// Menus as data: a window lists its menus, submenus, items and named separators as rows of
// (kind, name, parent, shortcut, caption) in menu order, and one call builds them. Captions
// are the names until the language captions them, unless a row gives its own.
namespace controls {

struct MenuEntry {
    enum Kind { Menu, Item, Separator };
    Kind kind;
    const char* name;               // control name (objectName); empty for an unnamed separator
    const char* parent;             // the menu it belongs to; nullptr for the menu bar
    const char* shortcut = nullptr; // key sequence text
    const char* caption = nullptr;  // fixed caption
};

// What was built, by control name: every item, separator and submenu (by its menu action)
// as an action, and every menu as a menu.
class MenuSet {
public:
    QAction* item(const QString& name) const { return items_.value(name); }
    QMenu* menu(const QString& name) const { return menus_.value(name); }
    void addItem(const QString& name, QAction* action) { items_.insert(name, action); }
    void addMenu(const QString& name, QMenu* menu) { menus_.insert(name, menu); }

private:
    QHash<QString, QAction*> items_;
    QHash<QString, QMenu*> menus_;
};

// Builds the rows into the menu bar. A row whose parent names no menu built before is a
// programming error and stops with an assertion.
MenuSet buildMenus(QMenuBar* bar, std::span<const MenuEntry> entries);
// The same for pop-up menus: each row without a parent is a pop-up menu owned by `owner`.
MenuSet buildPopupMenus(QWidget* owner, std::span<const MenuEntry> entries);

} // namespace controls
