#pragma once

// Every date box of the program (a QDateEdit, whichever window made it, now or later) is one
// Tab stop: Tab and Shift+Tab leave it for the next or the previous control, its day, month and
// year being reached with the arrow keys or by typing the separators; and a letter typed into it
// is ignored, so text typed fast after a Tab never changes the date. The keys that open a list
// (Alt+Down, Alt+Up, F4) open a box's calendar without stepping its month. One filter on the
// application serves every box. Run it right after the application object is made; running it
// again changes nothing.
namespace controls {

void keepDateBoxesOneTabStop();

} // namespace controls
