#pragma once

// The start-up checks, run as the splash is taken down: the opening password when the
// setting "oppas" is 1; when it is not confirmed, the end of the program if "nopen" is exactly
// "True", restricted mode otherwise; then, unless the program ended, the birthday reminder and
// today's open appointments. Does nothing when the main window's load did not
// complete (the start has ended already).
void runStartupChecks();

// Restricted mode: takes away the options entry and the separator below it, the whole window
// menu and the toolbar's examination button with the separator before the help button, for
// the rest of the run. They are hidden and disabled, so no menu key or shortcut reaches them.
void kisitlimod();
