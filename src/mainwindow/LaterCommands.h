#pragma once

#include <QString>
#include <span>

// The main window's menu items and toolbar buttons whose window is built by a later issue of
// another subsystem. They stand in the menus and the toolbar with their captions and stay
// disabled until the issue that builds their window wires them and takes them off this list.
// docs/WINDOWS.md carries the same list; a test holds the two together.
struct LaterCommand {
    const char* control; // menu item name, or toolbar button key
    bool toolbarButton;
    const char* window; // the window it opens
    int subsystem;      // the subsystem that builds the window
    int edition = 0;    // the edition code in which it waits; 0 in every edition
};

// Whether a listed command waits in the edition that runs (`surumkodu`).
bool waitsInThisEdition(const LaterCommand& command);

std::span<const LaterCommand> laterCommands();

// Whether the menu item `name` (or, with `toolbarButton`, the toolbar button of that key) waits
// for a later window.
bool isLaterCommand(const QString& name, bool toolbarButton = false);
