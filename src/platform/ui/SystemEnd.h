#pragma once

// The system's requests to end the program: SIGTERM (a shutdown, `kill`), SIGHUP (the terminal
// or the session gone), SIGINT (Ctrl+C in a terminal) and the end of the desktop session (the
// session manager's commit-data request, the application's quit). The program then closes as its
// own exit does, with no one to answer it and nothing done that nobody agreed to:
//  - every event loop that runs ends (QCoreApplication::exit), so a box or window waiting for
//    an answer returns as nobody's choice, and the program's code unwinds to main;
//  - from the request on, a message box takes the answer that changes nothing (No, Cancel, the
//    close box; never its default button), the log naming the question and the answer; an input
//    box or file dialog is cancelled and a window shown modally is not shown; work a question
//    guards (a restore, a rename, a deletion) is not started, and a loop that would ask again
//    stops;
//  - main then unloads every window (unloadAllUnattended): first one explicit step saves what
//    was typed, each window's query-unload run with its save question answered as Enter answers
//    it where the save asks nothing further (savingTypedEntries), after the text typed into its
//    date or time box is read (a text refused saves nothing of the window: TypedEntries.h);
//    then every window unloads,
//    windows shown over others first and the main window last, one whose query-unload refused
//    all the same.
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

// True while the explicit step of unloadAllUnattended saves what the windows hold: a window's
// save question then takes the answer Enter gives (windowkit/UnsavableEntries.h).
bool savingTypedEntries();

// The explicit save step, then the unload of every loaded window, the most recently loaded first
// and the main window (Windows::mainWindow) last. A window whose query-unload refuses (an entry
// that cannot be saved) is unloaded all the same: the program ends.
void unloadAllUnattended();

namespace detail {
// The tests' reset between tests: no end requested.
void forgetEndRequest();
} // namespace detail

} // namespace ui
