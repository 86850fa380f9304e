#pragma once

// How long the splash stays on the screen before the start-up checks, in milliseconds.
// The splash is not held while a test answers the dialogs (platform/ui/DialogAnswers.h).
inline constexpr int splashDisplayMilliseconds = 1500;

// The program's start: loads the splash (which chooses the edition and loads the main window
// behind it), shows it for its display time, takes it down (the start-up checks run then),
// selects the general speciality in the polyclinic edition and shows the main window.
// When the start ends early (the databases cannot be opened, or the opening password is
// refused where the program must not open), no window is left loaded.
void Main();
