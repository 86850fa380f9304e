#pragma once

#include <QString>
#include <span>

// The main window's menus as data: every menu, submenu, item and named separator under its
// control name, in menu order. Captions are placeholders until the language captions them;
// the few that no language key captions carry their text here.
struct MainMenuEntry {
    enum Kind { Menu, Item, Separator };
    Kind kind;
    const char* name;     // control name (objectName); empty for an unnamed separator
    const char* parent;   // the menu it belongs to; nullptr for the menu bar (or a pop-up)
    const char* shortcut; // key sequence text, or nullptr
    const char* caption;  // fixed caption, or nullptr when the language sets it
};

std::span<const MainMenuEntry> mainMenuEntries();

// The pop-up menu of the patient's photo and its items.
std::span<const MainMenuEntry> photoMenuEntries();

// Pictures beside menu items: item name and key in the menu image list `mnuimg`.
struct MenuPictureEntry {
    const char* item;
    const char* pictureKey;
};
std::span<const MenuPictureEntry> menuPictureEntries();
