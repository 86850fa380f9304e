#pragma once

#include "platform/controls/DateBox.h"
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;
namespace controls {
class MenuSet;
class Toolbar;
} // namespace controls

// The commands of a window that keeps a person's records in entry boxes of its own and stores
// them through `PersonRecordStore` (the growth record and vaccination windows): a command's
// menu item and toolbar button enabled alike, the question before pending entries are given
// up, the record date check and the Edit menu.
namespace recordkit {

class EntryCommands {
public:
    struct Parts {
        QWidget* window = nullptr;
        const controls::MenuSet* menus = nullptr;
        controls::Toolbar* toolbar = nullptr;
        QLineEdit* number = nullptr; // the record number shown; empty for a new record
        controls::DateBox* date = nullptr;   // the record's date
    };

    explicit EntryCommands(Parts parts) : parts_(parts) {}

    // Enables or disables a command: its menu item and its toolbar button, where the window
    // has them.
    void set(const char* item, const char* button, bool enabled) const;
    // Whether the command's toolbar button is enabled.
    bool enabled(const char* button) const;

    // While Save is offered, asks whether the new record, or the changes of the one shown, are
    // to be stored: Yes runs `save` and returns whether it stored; No, or nothing to store,
    // returns true; Cancel, offered where `cancellable`, returns false.
    bool askToSave(const std::function<bool()>& save, bool cancellable = false) const;

    // The record date rule (not after today, not before the card's birth): a date that breaks
    // it is told, the date box gets back the date it held when it got the focus, the active
    // control's text is selected and the date box takes the focus; true then.
    bool refuseDate() const;

    // The Edit menu `mnudüzen`: as it opens, Cut and Copy follow the selection of the control
    // with the focus and Paste the clipboard; Undo, Cut, Copy and Paste act on that control.
    void connectEditMenu() const;

private:
    Parts parts_;
};

// A person's name as the printouts show it: without the "*" the card appends to a later card
// of a name already used.
QString printedName(QString name);

} // namespace recordkit
