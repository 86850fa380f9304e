#pragma once

// How a save waits on the window's thread for the slot watch's round (SlotWatch.h), before its
// write begins and so holding no database lock: the windows go on painting (an event loop that
// lets no input through, so no other command starts meanwhile), the cursor shows the wait, and
// after half a second a notice says what the save waits for. Set once the workstation's slot is
// taken.
void installSaveWait();
// Waits so for the round where it has not run (work that must not begin before it, such as
// file maintenance at start) and returns slotBeyondLocksSeen().
int awaitSlotWatchRoundShowingWhy();

// The notice's object name, for whoever looks for it on the screen.
inline constexpr const char* saveWaitNoticeName = "saveWaitNotice";
// The time a wait runs before the notice shows.
inline constexpr int saveWaitNoticeAfterMs = 500;
