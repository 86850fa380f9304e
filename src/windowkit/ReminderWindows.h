#pragma once

// The reminders at opening and closing. Each reads its switch from section "Main" of the
// settings (a missing one is off) and shows its window modally over the main window only
// when it has rows. What they list is read by services/Reminders.h and Appointments.h.

// Birthdays: when "BDrem" is 1, the persons whose date of birth falls, month and day, on
// today plus "remday" days (a "remday" that is not a whole number counts as 0), in name order,
// hidden persons only while the hidden-patients lock is open; a person known only by the
// birth year is never listed. Shown in `Frmbirthday`.
void dogumgunuhatirlat();

// Today's appointments whose person has not come, when "openapp" is not 0. Shown in `Frmaprec`.
void acilisrandevulari();

// The next working day's appointments whose person has not come, when "closeapp" is not 0.
// Shown in `Frmaprec`.
void kapanisrandevulari();
