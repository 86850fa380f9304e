#pragma once

#include <QString>

// A person's rows in the three databases. There is no numeric person key: every record table
// carries the person's name itself, and the visit index `Visit` carries it behind the first
// "\" of its key. Names are compared exactly (letter case and blanks count), except the card
// of `IDCard` and the smoker card, which are found as the database compares (their index).
//
// Both changes are one unit of work over the three files: the person database is attached to
// the main database's connection, so the two commit together, and Data/Smoke.mdb, which sorts
// text in another order and so cannot be attached (an attached file compares text in the
// connection's order), is written in a transaction of its own, under the same write locks,
// and committed right after them. The main commit decides the change: the smoker card's step
// is recorded before it and finished at the next opening should the process stop between the
// two commits (InterruptedChanges.h). Every length and key
// is checked before the first write. When anything does not fit or a file refuses, nothing is
// changed, the user is told why in the current language (DataFeedback's error) and false is
// returned.

// Gives the person `oldName` the name `newName`: the card in `IDCard`, the person's rows of the
// main database's record tables, the warning note and the reminders, the name part of every
// `Visit` key of every speciality and kind, and the person's current smoker card in
// Data/Smoke.mdb when that file exists. Appointments, account entries and the smoker cards of
// earlier attempts (the name followed by the attempt number) keep the old name. Refused when
// the new name does not fit a name field or a visit key, or when a key that holds the name is
// already another row's.
bool renamePerson(const QString& oldName, const QString& newName);

// Deletes the person `name`: the card in `IDCard` (found as its index compares), the `Visit`
// rows, the person's rows of the thirteen record tables, the warning note and the reminders
// (so a person entered later under the same name does not inherit them) and, with
// `smokingClinic`, the current smoker card with its control visits, test results,
// prescriptions and side effects (Data/Smoke.mdb is then opened, and built when missing).
// Appointments, account entries and earlier smoking-clinic attempts stay. Returns false, with
// nothing deleted, when a file refuses; a person without a card is no failure (nothing to do).
bool deletePerson(const QString& name, bool smokingClinic);

// Whether `IDCard` holds a card named `name`, as its index compares.
bool personCardExists(const QString& name);

// Whether `IDCard` holds a card named exactly `name` (letter case and blanks count), as the
// record tables store the name; read from the person database as last committed.
bool personCardStoredAs(const QString& name);
