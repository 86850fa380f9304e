#pragma once

#include <QStringList>

class QWidget;

// What the printouts of the lists and writers show once a user has made them: the checks of
// every print command print each with real rows, not a list of no records or a writer left empty.
namespace mainwindowtest {

// The shown person's records of today that the lists and writers print, stored before a window
// opens: a laboratory result of a catalogue test, an examination whose radiology report holds a
// sample word, a pathology report, an operation, a lens sold, and a drug of the catalogue.
void storeWhatThePrintoutsShow();

// What the user does in a window before its Print prints those records: a search window finds
// them (its date range ticked; the radiology search by the report's sample word, the
// laboratory search by the test), the prescription and the test request get the catalogue's
// drug and test chosen from the list and added with Enter. Nothing in any other window.
void fillWhatItPrints(QWidget& window);

// Words of those records that the window's printout shows once filled so: the drug, the test, or
// the shown person's first name in a search's list of found records. None for any other window.
QStringList wordsItPrints(const QWidget& window);

} // namespace mainwindowtest
