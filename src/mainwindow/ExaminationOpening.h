#pragma once

#include <QDate>
#include <QString>
#include <span>

class FrmMain;

// Opening a chosen examination from a list of examinations (the daily examinations, the
// examination dates of a person) in the examination window of its speciality.

// The polyclinic's specialities: the type stored with an examination, the language key of its
// name and the main window's option button that makes it current.
struct PolyclinicSpeciality {
    int type;
    const char* nameKey;
    const char* button;
};
std::span<const PolyclinicSpeciality> polyclinicSpecialities();
// The speciality of a type; nullptr for a type without an option button.
const PolyclinicSpeciality* polyclinicSpeciality(int type);
// Its name in the current language; empty for a type without an option button.
QString polyclinicSpecialityName(int type);

// Whether the main window's card holds the person `name` as loaded (not a name typed over
// another person); names compare as the person index compares them.
bool cardHoldsPerson(const FrmMain& main, const QString& name);

// Makes the person of a list row current on the card (`hastaadi`, `hastayiyukle`) and takes
// the card's snapshot. True when the card then holds that person. Otherwise no record window
// may open for the row: the loading has told the user of a person open at another workstation;
// a person not on file, or hidden while the lock is closed, is told here.
bool takeUpListedPerson(FrmMain& main, const QString& name);

// Opens the examination window on one examination of the card's person: makes the
// speciality of `type` current first (0 keeps the current one), writes the card's name into
// the window's `lblisim`, selects the visit of record number `count` (or, for 0, the first
// visit dated `day`) and shows the window through `muayenetus`. A window that `muayenetus`
// does not show (no birth date on the card, a speciality without the window) is unloaded again.
// Refused, with the reason told, when the card does not hold the loaded person.
void openChosenExamination(FrmMain& main, int type, qint64 count, QDate day);
