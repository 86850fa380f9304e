#pragma once

// Entries typed into a window that the window's own rule keeps from being saved yet (a time
// without the appointment's name, a dose without its vaccine, a result without its value) are
// never given up unasked: the user is asked "msgyazilanlarsilinsinmi" first. `typed`: the
// entries differ from what the window last filled or cleared; `savable`: the window's rule
// for Save holds. Whether the caller may go on (close the window, start a new entry): true
// when nothing unsavable was typed or the user answered Yes; false after No, when the window
// keeps the entries.
bool unsavableEntriesMayGo(bool typed, bool savable);
