#pragma once

// The system's requests to end the program: SIGTERM (a shutdown, `kill`), SIGHUP (the terminal
// or the session gone), SIGINT (Ctrl+C in a terminal) and the end of the desktop session (the
// session manager's commit-data request, the application's quit). The program then closes as its
// own exit does, with no one to answer it:
//  - every event loop that runs ends (QCoreApplication::exit), so a box or window waiting for
//    an answer returns as its close box would have it, and the program's code unwinds to main;
//  - from the request on, a message box asked takes its default button at once (the button
//    Enter would press: "Yes" to save an entry), an input box or file dialog is cancelled, and a
//    window shown modally is not shown;
//  - main then unloads every window (unloadAllUnattended): its query-unload and unload run as
//    at the File menu's Exit, windows shown over others first and the main window last.
// A signal only writes a byte to a pipe that the event loop watches (the self-pipe pattern);
// everything else runs on the window thread. A signal the program was started ignoring (nohup)
// stays ignored.
namespace ui {

// Starts watching for the requests; once, after the application object is made.
void watchSystemEndRequests();

// Asks for the unattended end, as a signal does.
void requestUnattendedEnd();

// True from a request (or the application's quit) on: no dialog waits for a person.
bool endingUnattended();

// Unloads every loaded window, unattended, the most recently loaded first and the main window
// (Windows::mainWindow) last. A window whose query-unload refuses (an entry that cannot be saved)
// is unloaded all the same: the program ends.
void unloadAllUnattended();

} // namespace ui
