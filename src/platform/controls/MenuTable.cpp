#include "platform/controls/MenuTable.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace controls {

namespace {

// Builds the rows; a row without a parent is made by `topMenu` from its caption.
template<typename TopMenu>
MenuSet buildRows(std::span<const MenuEntry> entries, TopMenu topMenu)
{
    MenuSet built;
    for (const MenuEntry& entry : entries) {
        const QString name = QString::fromUtf8(entry.name);
        QMenu* parent = entry.parent ? built.menu(QString::fromUtf8(entry.parent)) : nullptr;
        Q_ASSERT_X(parent || !entry.parent, "buildMenus", entry.parent);
        const QString caption = entry.caption ? QString::fromUtf8(entry.caption) : name;
        QAction* action = nullptr;
        switch (entry.kind) {
        case MenuEntry::Menu: {
            QMenu* created = parent ? parent->addMenu(caption) : topMenu(caption);
            built.addMenu(name, created);
            action = created->menuAction();
            break;
        }
        case MenuEntry::Item:
            action = parent->addAction(caption);
            if (entry.shortcut)
                action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
            break;
        case MenuEntry::Separator:
            action = parent->addSeparator();
            break;
        }
        if (!name.isEmpty()) {
            action->setObjectName(name);
            built.addItem(name, action);
        }
    }
    return built;
}

} // namespace

MenuSet buildMenus(QMenuBar* bar, std::span<const MenuEntry> entries)
{
    return buildRows(entries, [bar](const QString& caption) { return bar->addMenu(caption); });
}

MenuSet buildPopupMenus(QWidget* owner, std::span<const MenuEntry> entries)
{
    return buildRows(entries, [owner](const QString& caption) { return new QMenu(caption, owner); });
}

} // namespace controls
