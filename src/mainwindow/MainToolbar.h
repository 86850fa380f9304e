#pragma once

#include <span>

// The main window's toolbar as data: its eighteen buttons by key in order, with their
// pictures, and every picture of the toolbar's image list.
struct MainToolbarButton {
    const char* key;
    bool separator;
    const char* pictureKey; // nullptr for a separator
};

std::span<const MainToolbarButton> mainToolbarButtons();

// Keys of the toolbar's image list, `imlToolbarIcons`, and of the menu image list `mnuimg`.
std::span<const char* const> toolbarPictureKeys();
std::span<const char* const> menuPictureKeys();
