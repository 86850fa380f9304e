#pragma once

#include "platform/controls/MenuTable.h"

#include <QString>
#include <functional>
#include <span>

class FrmExam;

// The examination window's tables beside its bindings.

// The menus of the window, in menu order.
std::span<const controls::MenuEntry> examMenuEntries();

// A speciality module offered in the window: its menu item and, for most, its toolbar button.
struct ExamModule {
    const char* item;
    const char* button; // nullptr for a module without a button
};

// What the opener shows for a speciality type: the tab strip, one speciality frame (or none)
// and which modules stay; the other modules are hidden.
struct SpecialityLayout {
    int type;
    bool tabStrip;
    const char* frame;                    // "FKBB", "FGoz", "FKado", "FKalp" or nullptr
    std::span<const char* const> modules; // menu items of the modules kept
};

// The modules the layouts choose among.
std::span<const ExamModule> layoutModules();
// The layout of a speciality type; nullptr for a type without an examination window.
const SpecialityLayout* specialityLayout(int type);
std::span<const SpecialityLayout> specialityLayouts();

// A window the examination window opens by a command (a menu item; the fee box's
// double-click as "txtücret"), with what opens it. `open` is empty until the window exists
// (docs/WINDOWS.md lists these windows); the command is then disabled.
struct ExamModuleWindow {
    const char* command;
    const char* window;
    std::function<void(FrmExam&)> open;
};

std::span<const ExamModuleWindow> examModuleWindows();
const ExamModuleWindow* examModuleWindow(const QString& command);
