#pragma once

#include <functional>

// Entries typed into a window that the window's own rule keeps from being saved yet (a time
// without the appointment's name, a dose without its vaccine, a result without its value) are
// never given up unasked: the user is asked "msgyazilanlarsilinsinmi" first. `typed`: the
// entries differ from what the window last filled or cleared; `savable`: the window's rule
// for Save holds. Whether the caller may go on (close the window, start a new entry): true
// when nothing unsavable was typed or the user answered Yes; false after No, when the window
// keeps the entries.
bool unsavableEntriesMayGo(bool typed, bool savable);

// The question a window that saves records asks before the entries of a record not yet saved
// are given up (the window closed, a new record begun, another record picked): whether the new
// record ("msgkayityapilsinmi"), or the changes of the stored one ("msgdegisiklikyapilsinmi"),
// are to be saved, with Cancel where `cancellable`. The message box's answer.
int askToSaveEntries(bool newRecord, bool cancellable);

// The answer carried out: No gives the entries up, Yes runs `save`, Cancel keeps them.
// Whether the caller may go on: after No, or after Yes when `save` stored the record.
bool settleUnsavedEntries(int answer, const std::function<bool()>& save);
