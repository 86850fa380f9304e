#pragma once

#include "platform/controls/MenuTable.h"

#include <QString>
#include <span>

// The main window's menus as data: every menu, submenu, item and named separator under its
// control name, in menu order. Captions are placeholders until the language captions them;
// the few that no language key captions carry their text here.
std::span<const controls::MenuEntry> mainMenuEntries();

// The pop-up menu of the patient's photo and its items.
std::span<const controls::MenuEntry> photoMenuEntries();

// Pictures beside menu items: item name and key in the menu image list `mnuimg`.
struct MenuPictureEntry {
    const char* item;
    const char* pictureKey;
};
std::span<const MenuPictureEntry> menuPictureEntries();
