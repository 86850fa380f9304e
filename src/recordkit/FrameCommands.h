#pragma once

#include <QString>
#include <functional>
#include <span>
#include <utility>

class RecordWindow;

namespace ui {
class CommonDialog;
}

// The commands around a record window's record cycle that the windows share, wired by the
// names the window gives its menu items: closing, the report font, the printer, the dump,
// help and the about box; the toolbar's buttons running their menu items; the menu pictures.
namespace recordkit {

// The window's names of its frame items; an item the window lacks is passed over.
struct FrameItems {
    const char* exit;
    const char* font;
    const char* printer;
    const char* dump;
    const char* helpItem;
    const char* about;
};

// The frame items under the names most record windows give them.
inline constexpr FrameItems commonFrameItems{"mnuçık",     "mnuyazıtipi", "mnuyazıcıayarları",
                                             "mnudöküm",   "mnuyardım1",  "mnuhakkında"};

// Connects the frame items: Exit closes the window, Font chooses the report font in
// `fontDialog`, Printer shows the printer dialog, Dump runs `dump`, Help opens the help file
// at the language text of `helpKey`, About shows the about box titled as its item.
void connectFrameCommands(RecordWindow& window, const FrameItems& items, ui::CommonDialog& fontDialog,
                          std::function<void()> dump, const QString& helpKey);

// A toolbar button's key and the menu item it runs.
using ToolbarRoute = std::pair<const char*, const char*>;
// Runs the menu item of a button's key (compared exactly) when it is enabled; another key
// does nothing.
void runToolbarRoute(RecordWindow& window, const QString& key, std::span<const ToolbarRoute> routes);

// A menu item and the key of its picture among the main window's menu pictures.
using MenuPicture = std::pair<const char*, const char*>;
// Puts the pictures on the window's menu items; without a main window nothing is put.
void setMenuPictures(RecordWindow& window, std::span<const MenuPicture> pictures);

} // namespace recordkit
