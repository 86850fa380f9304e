#pragma once

class QCoreApplication;

// How long the splash stays on the screen before the start-up checks, in milliseconds.
// The splash is not held while a test answers the dialogs (platform/ui/DialogAnswers.h).
inline constexpr int splashDisplayMilliseconds = 1500;

// The program's start: sets the write gate of the shared folder (platform/files/WriteGate.h)
// to the slot watch's (services/SlotWatch.h); loads the splash (which chooses the edition and
// loads the main window behind it), shows it for its display time, takes it down (the start-up
// checks run then), selects the general speciality in the polyclinic edition and shows the main
// window. When the start ends early (the databases cannot be opened, or the opening password is
// refused where the program must not open), no window is left loaded.
void Main();

// Connects the program's end to the application: its process ends when its main window or its
// last window is unloaded, and the system's requests to end it (SIGTERM, SIGHUP, SIGINT, the
// desktop session's end; platform/ui/SystemEnd.h) close it as the File menu's Exit does.
void connectProgramEnd(QCoreApplication& app);

// Runs the event loop while the main window lives; the program's exit status. When the loop
// ends with the main window still loaded (the system's request, a session's quit), every window
// is unloaded as Exit unloads the main window: the card's entry saved where it can be, the
// settings written and the workstation's slot freed last, so the next start is an ordinary one.
int runUntilEnded(QCoreApplication& app);
