#pragma once

#include <QString>

class PatientCard;
class QWidget;

// Change snapshots. A window offers its Save command only while the texts of its fields differ
// from a snapshot taken when a record was loaded, cleared or saved. The texts are run
// together with nothing between them, so the comparison is plain equality of two texts.

// The patient card's join: the texts of its thirty fields in card order (name, birth,
// sex, blood group, place of birth, profession, parents, identity number, the four address
// lines, e-mail, telephones, mobile, fax, institution, personnel, personnel number, position,
// relationship, note, form of address, referrer, photo, mark, file number and payer).
QString cardSnapshotText(const PatientCard& card);

// Takes the card's snapshot into `kartizi` and disables the card's Save (menu item
// `mnukaydet` and toolbar button "Save"). Without an argument: the main window's card, when
// there is a main window.
void kayitizisakla();
void kayitizisakla(PatientCard& card);

// Whether the card differs from its snapshot.
bool cardChanged(const PatientCard& card);

// A record window's join: the text of every control that has one, in the window's control
// order (each container's controls in the order they were made, a container's own controls
// where it stands), then the date of its `txttarih` picker as a short date where it has one.
// Text boxes, combo boxes (their edit text), list boxes (their selected line), rich-text boxes
// and grids (their current cell) have a text; labels, buttons, check and option boxes,
// frames, pictures, lists in report style and other date pickers have none.
QString formSnapshotText(const QWidget& window);

// Whether any control of the window holds a text (the date picker aside); the walk stops at
// the first that does.
bool anyControlText(const QWidget& window);

// Takes a record window's snapshot into `formizi` and disables the window's Save (its menu
// item `mnukaydet` and its toolbar button "Save", each where the window has it).
void formizisakla(QWidget& window);

// Whether a record window differs from the snapshot in `formizi`. A record window's check of
// its Save command compares through this, so both sides walk its controls alike.
bool formChanged(const QWidget& window);
