/*
 * Wires the menu items shared by record windows to their actions, and lets toolbar buttons and
 * menu pictures work through the same items. Items are looked up by name, and one the window lacks
 * is skipped. A toolbar button triggers its menu item instead of calling a handler, so both follow
 * one path and one enabled state.
 */
#include "recordkit/FrameCommands.h"

#include "lang/dilmetni.h"
#include "platform/controls/MenuPictures.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Windows.h"
#include "print/PrinterDialog.h"
#include "recordkit/MainWindowParts.h"
#include "recordkit/RecordWindow.h"
#include "windowkit/ProgramHelp.h"
#include "windowkit/frmabout.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace recordkit {

void connectFrameCommands(RecordWindow& window, const FrameItems& items, ui::CommonDialog& fontDialog,
                          std::function<void()> dump, const QString& helpKey)
{
    // A null name counts as an absent item. The window is the connection's context, so the
    // handlers are disconnected when it is destroyed.
    const auto item = [&window](const char* name, auto handler) {
        if (QAction* action = name ? window.menuItem(QString::fromUtf8(name)) : nullptr)
            QObject::connect(action, &QAction::triggered, &window, handler);
    };
    item(items.exit, [&window] { window.close(); });
    // The dialog is held by reference and must outlive the window's use of this item.
    item(items.font, [&window, &fontDialog] { window.fontCommand(fontDialog); });
    item(items.printer, [] {
        ui::CommonDialog dialog;
        choosePrinter(dialog);
    });
    item(items.dump, [dump = std::move(dump)] {
        if (dump)
            dump();
    });
    item(items.helpItem, [helpKey] { showProgramHelp(u"Corhelp.hlp"_s, dilmetni(helpKey)); });
    // The name is copied into a string because the handler runs long after this call returns.
    const QString aboutItem = items.about ? QString::fromUtf8(items.about) : QString();
    item(items.about, [&window, aboutItem] {
        frmabout& about = ui::Windows::get<frmabout>();
        // The title is set at each opening because the about window is obtained from the shared
        // window registry; the "&" marking the shortcut letter is removed.
        about.setWindowTitle(window.menuItem(aboutItem)->text().remove(u'&'));
        ui::showModal(&about, &window);
    });
}

void runToolbarRoute(RecordWindow& window, const QString& key, std::span<const ToolbarRoute> routes)
{
    for (const auto& [button, item] : routes)
        if (key == QString::fromUtf8(button)) {
            if (QAction* action = window.menuItem(QString::fromUtf8(item)); action && action->isEnabled())
                action->trigger();
            // The first route with the key ends the search, even when its item is missing or
            // disabled.
            return;
        }
}

void setMenuPictures(RecordWindow& window, std::span<const MenuPicture> pictures)
{
    const controls::ImageList* images = mainwindowparts::menuPictures();
    if (!images)
        return;
    for (const auto& [item, picture] : pictures)
        if (QAction* action = window.menuItem(QString::fromUtf8(item)))
            controls::setMenuPicture(action, *images, QString::fromUtf8(picture));
}

} // namespace recordkit
