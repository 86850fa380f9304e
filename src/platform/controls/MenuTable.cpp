#include "platform/controls/MenuTable.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace controls {

MenuSet buildMenus(QMenuBar* bar, std::span<const MenuEntry> entries)
{
    MenuSet built;
    for (const MenuEntry& entry : entries) {
        const QString name = QString::fromUtf8(entry.name);
        QMenu* parent = entry.parent ? built.menus_.value(QString::fromUtf8(entry.parent)) : nullptr;
        Q_ASSERT_X(parent || !entry.parent, "buildMenus", entry.parent);
        const QString caption = entry.caption ? QString::fromUtf8(entry.caption) : name;
        QAction* action = nullptr;
        switch (entry.kind) {
        case MenuEntry::Menu: {
            QMenu* created = parent ? parent->addMenu(caption) : bar->addMenu(caption);
            built.menus_.insert(name, created);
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
            built.items_.insert(name, action);
        }
    }
    return built;
}

} // namespace controls
