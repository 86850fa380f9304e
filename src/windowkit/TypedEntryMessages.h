#pragma once

// The program's words for a date or a time typed into a date or time box that is no date or
// no time ("msghatalitarih", "msghatalisaat"), under the main window's caption. Installed once
// at start-up; every date and time box of every window says it the same way.
void useTypedEntryMessages();
