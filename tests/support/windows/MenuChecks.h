#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QWidget>

namespace windowtest {

// What is wrong with a shown window's menu bars: a bar that is not shown, one lower than its
// menus need, and every shown control that covers part of a bar.
inline QStringList menuBarFaults(const QWidget& window)
{
    QStringList faults;
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        const QString name = bar->objectName().isEmpty() ? QStringLiteral("menu bar") : bar->objectName();
        if (!bar->isVisible()) {
            faults << name + QStringLiteral(" is not shown");
            continue;
        }
        if (bar->height() <= 0 || bar->height() < bar->sizeHint().height())
            faults << QStringLiteral("%1 is %2 pixels high of %3")
                          .arg(name)
                          .arg(bar->height())
                          .arg(bar->sizeHint().height());
        const QRect barArea(bar->mapTo(&window, QPoint(0, 0)), bar->size());
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            if (control == bar || bar->isAncestorOf(control) || control->isAncestorOf(bar) ||
                !control->isVisible() || control->isWindow() || qobject_cast<const QMenu*>(control))
                continue;
            const QRect area(control->mapTo(&window, QPoint(0, 0)), control->size());
            if (area.intersects(barArea))
                faults << (control->objectName().isEmpty()
                               ? QString::fromLatin1(control->metaObject()->className())
                               : control->objectName()) +
                              QStringLiteral(" covers ") + name;
        }
    }
    return faults;
}

// The menus and menu items a window shows under their raw control names instead of a
// caption: every item of its menu bars and menus, pop-up menus included, that is not hidden.
inline QStringList rawMenuNames(const QWidget& window)
{
    QList<const QWidget*> holders;
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>())
        holders << bar;
    for (const QMenu* menu : window.findChildren<QMenu*>())
        holders << menu;
    QStringList raw;
    for (const QWidget* holder : holders) {
        for (const QAction* item : holder->actions()) {
            if (item->isSeparator() || !item->isVisible())
                continue;
            QString shown = item->text();
            shown.remove(QLatin1Char('&'));
            if (shown.endsWith(QLatin1String("...")))
                shown.chop(3);
            const QString name = item->objectName();
            const QString menuName = item->menu() ? item->menu()->objectName() : QString();
            if ((!name.isEmpty() && shown == name) || (!menuName.isEmpty() && shown == menuName) ||
                shown.startsWith(QLatin1String("mnu"), Qt::CaseInsensitive))
                raw << (name.isEmpty() ? shown : name);
        }
    }
    raw.removeDuplicates();
    return raw;
}

// The names among `names` that no menu, menu item or control of the window carries: an item
// enabled or disabled under a name its menus do not hold changes nothing, and the item it was
// meant for keeps its state.
inline QStringList namesMissingFromTheWindow(const QWidget& window, const QStringList& names)
{
    QSet<QString> carried;
    for (const QObject* child : window.findChildren<QObject*>())
        carried.insert(child->objectName());
    QStringList missing;
    for (const QString& name : names)
        if (!carried.contains(name))
            missing << name;
    return missing;
}

} // namespace windowtest
