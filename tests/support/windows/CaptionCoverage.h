#pragma once

#include "core/ControlNames.h"
#include "lang/CaptionTable.h"
#include "lang/TextTables.h"
#include "platform/controls/Toolbar.h"
#include "platform/ui/Windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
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

// The program's bare name, which a window's title bar shows when the window has no caption of its
// own (the title of an untitled window is the application's name).
inline bool isBareProgramName(const QString& title)
{
    return title == QLatin1String("Corvane") || title == QCoreApplication::applicationName();
}

// The captions a window shows that are no text for its user: the caption the table gives one
// of its shown labels, buttons and frames left empty, or showing a language key that neither
// text table holds and that reads as a key (words run together); or a shown control's own
// design name ("Label1"), a caption no code set; or a window titled with the program's bare name.
// Each fault names the control.
inline QStringList blankOrRawCaptions(const QWidget& window)
{
    QHash<QString, QString> keyOf;
    for (const CaptionEntry& entry : captionTable())
        if (entry.target == CaptionTarget::Caption)
            keyOf.insert(controlNameKey(entry.control), entry.key);
    const auto shown = [](QString text) {
        text.remove(u'&');
        if (text.endsWith(QLatin1String("...")))
            text.chop(3);
        if (text.endsWith(u':'))
            text.chop(1);
        return text.trimmed();
    };
    // A key, not a text: words run together, a small letter followed by a capital.
    const auto readsAsKey = [](const QString& key) {
        if (key.contains(u' '))
            return false;
        for (qsizetype i = 1; i < key.size(); ++i)
            if (key.at(i - 1).isLower() && key.at(i).isUpper())
                return true;
        return false;
    };
    // A name no caption was set on: a control kind and a number ("Label1", "Command2").
    const auto isDesignName = [](const QString& name) { return !name.isEmpty() && name.back().isDigit(); };
    QStringList faults;
    if (const QString title = window.windowTitle().trimmed(); !title.isEmpty() && isBareProgramName(title))
        faults << QStringLiteral("the window is titled with the program's bare name \"%1\"").arg(title);
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !control->isVisibleTo(&window))
            continue;
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(control))
            text = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            text = button->text();
        else if (const auto* frame = qobject_cast<const QGroupBox*>(control))
            text = frame->title();
        else
            continue;
        const QString caption = shown(text);
        if (caption == name && isDesignName(name))
            faults << QStringLiteral("%1 shows its own name").arg(name);
        const auto key = keyOf.constFind(controlNameKey(name));
        if (key == keyOf.cend())
            continue;
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        const auto* label = qobject_cast<const QLabel*>(control);
        const bool picture = (button != nullptr && !button->icon().isNull()) ||
                             (label != nullptr && !label->pixmap().isNull());
        // The person's label is written by the window's opener.
        if (caption.isEmpty() && !picture && name != QLatin1String("lblisim"))
            faults << QStringLiteral("%1 is blank").arg(name);
        else if (caption == *key && readsAsKey(*key) && turkishTexts().find(*key) == nullptr &&
                 englishTexts().find(*key) == nullptr)
            faults << QStringLiteral("%1 shows the key \"%2\"").arg(name, *key);
    }
    return faults;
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
