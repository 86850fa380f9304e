#pragma once

#include <functional>

class QWidget;

// The one rule for leaving the entries typed into a window: every window that keeps entries
// asks through it before they are given up (the window closed by its close box, Esc or File >
// Exit, New, another row of its grid or visit list picked by a click or an arrow key, its date
// box left on another listed visit).
struct EntriesToLeave {
    // The window, named in the log at the program's end.
    const QWidget* window = nullptr;
    // The entries differ from what the window last filled or cleared.
    bool typed = false;
    // The window's rule for Save holds (its Save is offered).
    bool savable = false;
    // A record not stored yet ("msgkayityapilsinmi") rather than the changes of a stored one
    // ("msgdegisiklikyapilsinmi").
    bool newRecord = false;
    // The save question offers Cancel, which keeps the entries.
    bool cancellable = false;
    // Stores the entries; whether it did. A window without a save question of its own leaves it
    // empty: its savable entries are left as they are.
    std::function<bool()> save = {};
    // Whether the save would ask a further question (a rename over every database, a name
    // recorded already); empty when it never does.
    std::function<bool()> asksFurther = {};
};

// Whether the caller may go on and give the entries up:
//  - nothing typed: true, nothing asked;
//  - savable entries: the save question, titled with the main window's caption, Yes and No (and
//    Cancel where offered); Yes runs `save` and goes on when it stored, No goes on, Cancel keeps.
//    Esc and the close box count as any answer but No: they save on a Yes/No question and keep
//    the entries on one with Cancel;
//  - entries the window's rule keeps from being saved yet: "msgyazilanlarsilinsinmi", Yes and
//    No; Yes gives them up, No keeps them.
// Once the system has asked the program to end nothing is asked and nothing given up: in the
// explicit save step (ui::savingTypedEntries) savable entries are saved as Enter on the save
// question saves them, unless the save would ask a further question; entries not saved are kept
// and the log names the window. Outside that step the entries are kept (false).
bool mayLeaveEntries(const EntriesToLeave& entries);
