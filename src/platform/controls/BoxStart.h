#pragma once

// Every one-line box of the program (a QLineEdit, a combo box's field included, whichever window
// made it) shows the start of its text, not its end as Qt leaves it, wherever the user is not
// working in it:
// - a box the user leaves for another control of the window (Tab, Shift+Tab, a click, an access
//   key, a command that moves the focus) shows its start: a six-figure fee typed into a narrow
//   box reads from its first digit once left. The box keeps its caret while a list or menu opens
//   over it or another window takes the keyboard, and comes back to it as it was;
// - a text the program sets into a box (setText, a pick from a list, a record loaded, the same
//   text set again, which moves Qt's caret to the end once the setting is over) shows its
//   start, whether or not the keyboard is in the box: a long name chosen from the card's find
//   list reads from its first letter while the name box keeps the focus. A filling that means the
//   caret to stand elsewhere (a completion selecting what it added, a character kept as typed)
//   puts it there after setting the text; what the user types, pastes or undoes in the box keeps
//   the caret where the editing puts it.
// The field of a date, time or number spin box is left to its box, which keeps its own caret.
// One filter on the application serves every box, each taken as it is first made ready to show
// (polished). Run it right after the application object is made; running it again changes nothing.
namespace controls {

void showBoxesFromTheirStart();

} // namespace controls
