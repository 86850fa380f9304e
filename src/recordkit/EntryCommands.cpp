/*
 * Keeps a window's menu items and toolbar buttons in step, and takes the Save button's state as
 * the sign of unsaved typing. The leave question and the date check act on the window's own
 * controls, reached through parts_.
 */
#include "recordkit/EntryCommands.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/controls/MenuTable.h"
#include "platform/controls/Toolbar.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/EditCommands.h"
#include "platform/ui/MsgBox.h"
#include "recordkit/RecordDateRule.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/UnsavableEntries.h"
#include "windowkit/metnisec.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace recordkit {

void EntryCommands::set(const char* item, const char* button, bool enabled) const
{
    // A command without a menu item still has its button switched.
    if (QAction* action = parts_.menus->item(QString::fromUtf8(item)))
        action->setEnabled(enabled);
    parts_.toolbar->setButtonEnabled(QString::fromLatin1(button), enabled);
}

bool EntryCommands::enabled(const char* button) const
{
    return parts_.toolbar->ButtonEnabled(QString::fromLatin1(button));
}

bool EntryCommands::askToSave(const std::function<bool()>& save, bool cancellable) const
{
    // An empty number box marks a record not yet stored.
    return mayLeaveEntries({.window = parts_.window,
                            .typed = enabled("Save"),
                            .savable = true,
                            .newRecord = parts_.number->text().isEmpty(),
                            .cancellable = cancellable,
                            .save = save});
}

bool EntryCommands::refuseDate() const
{
    if (!recordDateBreaksBirthRule(parts_.date->date()))
        return false;
    ui::MsgBox(dilmetni(u"msghatalitarih"_s), ui::vbInformation, mainWindowCaption());
    // When eskitarih does not parse as a date, the refused date stays in the box, but the entry is
    // still refused.
    if (const std::optional<QDateTime> earlier = basic::parseDate(eskitarih))
        parts_.date->setDate(earlier->date());
    metnisec(*parts_.window);
    parts_.date->setFocus();
    return true;
}

// Cut, copy and paste are judged each time the menu opens, from the focused widget and the
// clipboard. The handlers capture the window and menu set, not this object, so the menu set must
// live as long as the window's menu. Unlike in set, the items named here must exist.
void EntryCommands::connectEditMenu() const
{
    QWidget* window = parts_.window;
    const controls::MenuSet* menus = parts_.menus;
    QObject::connect(menus->menu(u"mnudüzen"_s), &QMenu::aboutToShow, window, [window, menus] {
        QWidget* focused = window->focusWidget();
        menus->item(u"mnukes"_s)->setEnabled(ui::edit::canCut(focused));
        menus->item(u"mnukopyala"_s)->setEnabled(ui::edit::canCopy(focused));
        menus->item(u"mnuyapıştır"_s)->setEnabled(ui::edit::clipboardHoldsText());
    });
    QObject::connect(menus->item(u"mnugerial"_s), &QAction::triggered, window, [] { ui::edit::undo(); });
    QObject::connect(menus->item(u"mnukes"_s), &QAction::triggered, window, [] { ui::edit::cut(); });
    QObject::connect(menus->item(u"mnukopyala"_s), &QAction::triggered, window, [] { ui::edit::copy(); });
    QObject::connect(menus->item(u"mnuyapıştır"_s), &QAction::triggered, window, [] { ui::edit::paste(); });
}

QString printedName(QString name)
{
    // Only stars at the end go: "A*B**" becomes "A*B".
    while (name.endsWith(u'*'))
        name.chop(1);
    return name;
}

} // namespace recordkit
