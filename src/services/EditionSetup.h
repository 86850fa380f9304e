#pragma once

#include "services/EditionWindow.h"

#include <QString>

// The edition chosen from the executable's name, and the polyclinic's speciality switch.
// They write the program-wide `bransturu`, `surumkodu`, `aktifbrans`, `anabrans` and
// `surummetni`, and apply the edition's or speciality's items to the main window.

// Sets general medicine, then the edition of the executable's name: `bransturu`,
// `surumkodu`, `aktifbrans` and the window's caption (in the current language).
void bransbelirle(EditionWindow& window);

// Sets the version text, chooses the edition (`bransbelirle`), hides the examination and
// module items of every edition, shows and hides those of this edition, sets the toolbar's
// examination button, and copies `aktifbrans` into `anabrans`.
void surumvebransayarla(EditionWindow& window);

// Shows the menu items of the speciality `bransturu` (set by the caller) after hiding those
// of every speciality. Leaves the edition's own items (examination dates, expected births,
// smoking clinic, speciality bar, picture area, the button's image) alone.
void bransmenuleri(EditionWindow& window);

// The click of a polyclinic speciality button (by its control name): sets `bransturu`,
// `aktifbrans` and the caption, then the speciality's menus. Returns false, changing nothing,
// for a name that is not a speciality button. The main window then sets its examination
// button's image for the current person.
bool chooseSpecialityButton(EditionWindow& window, const QString& buttonName);
