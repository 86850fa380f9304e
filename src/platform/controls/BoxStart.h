#pragma once

// Every one-line box of the program (a QLineEdit, a combo box's field included, whichever window
// made it) that the program fills while the box does not have the keyboard shows the start of
// its text, not its end as a box filled by Qt does: a long name reads from its first letter. A
// box the user types into, and one the program fills while the keyboard is in it (a completion),
// keeps its cursor where the typing or the filling puts it. One filter on the
// application serves every box, each taken as it is first made ready to show (polished). Run it
// right after the application object is made; running it again changes nothing.
namespace controls {

void showBoxesFromTheirStart();

} // namespace controls
