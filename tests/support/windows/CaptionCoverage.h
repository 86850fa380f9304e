#pragma once

#include "core/ControlNames.h"
#include "lang/CaptionTable.h"
#include "platform/controls/Toolbar.h"
#include "platform/ui/Windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QStringList>
#include <QTabBar>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace windowtest {

// The names of a window's controls that show a text the caption table does not give them: its
// labels, buttons and frames, its menu items, the tabs of its tab strips and the buttons of its
// toolbars (tabs and buttons by their keys). `ownTexts` names the controls, tabs and buttons
// whose texts the window sets itself; an element of a control array is captioned by its
// array's block, and Qt's own inner parts have no name of the program's.
inline QStringList uncaptionedControls(const QWidget& window, const QStringList& ownTexts)
{
    QSet<QString> captioned;
    QSet<QString> tabs;
    QSet<QString> buttons;
    for (const CaptionEntry& entry : captionTable()) {
        if (entry.target == CaptionTarget::Caption)
            captioned.insert(controlNameKey(entry.control));
        else if (entry.target == CaptionTarget::TabCaption)
            tabs.insert(entry.item);
        else if (entry.target == CaptionTarget::ToolbarToolTip)
            buttons.insert(entry.item);
    }
    QStringList missing;
    const auto check = [&](const QSet<QString>& known, const QString& name, const QString& key) {
        if (!ownTexts.contains(name) && !known.contains(key) && !name.contains(u'('))
            missing << name;
    };
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        if (qobject_cast<const QTabBar*>(control->parentWidget()))
            continue; // the tab strip's own scroll buttons
        if (qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control) ||
            qobject_cast<const QGroupBox*>(control))
            check(captioned, name, controlNameKey(name));
    }
    for (const QAction* item : window.findChildren<QAction*>()) {
        // Menu items and submenus (whose actions belong to a menu), not the toolbar's buttons.
        const QString name = item->objectName();
        if (!name.isEmpty() && !item->isSeparator() && qobject_cast<const QMenu*>(item->parent()))
            check(captioned, name, controlNameKey(name));
    }
    for (const QTabBar* strip : window.findChildren<QTabBar*>()) {
        for (int i = 0; i < strip->count(); ++i)
            check(tabs, strip->tabData(i).toString(), strip->tabData(i).toString());
    }
    for (const controls::Toolbar* toolbar : window.findChildren<controls::Toolbar*>()) {
        for (int i = 1; i <= toolbar->ButtonCount(); ++i) {
            const QString key = toolbar->ButtonKey(i);
            if (toolbar->Button(key) && !toolbar->Button(key)->isSeparator())
                check(buttons, key, key);
        }
    }
    return missing;
}

// A row of a table of windows whose captions are checked: how to open the window and the
// controls whose texts it sets itself.
struct CaptionedWindow {
    const char* name;
    std::function<QWidget&()> open;
    QStringList ownTexts;
};

inline void PrintTo(const CaptionedWindow& window, std::ostream* os)
{
    *os << window.name;
}

// The row's name as a test's name.
inline std::string captionedWindowName(const testing::TestParamInfo<CaptionedWindow>& info)
{
    return info.param.name;
}

// Opens the row's window and expects every control it shows a text on to be captioned.
inline void expectCaptioned(const CaptionedWindow& row)
{
    EXPECT_EQ(uncaptionedControls(row.open(), row.ownTexts).join(u' ').toStdString(), "");
}

// Loads the window of that class as the program does.
template <class Window> std::function<QWidget&()> opener()
{
    return []() -> QWidget& { return ui::Windows::get<Window>(); };
}

} // namespace windowtest
