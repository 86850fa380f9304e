#pragma once

class EditionWindow;

// The picture of the main toolbar's examination button "muayene": the "visited" picture
// when the visit index holds a row for the current speciality and person (`aktifbrans` +
// "\" + `hastaadi`), the plain one when not. Failures reach the caller. Without an argument: the
// main window's toolbar, when there is a main window.

// In the pathology and radiology specialities (types 9 and 14) the report pictures "raporv"
// and "rapor"; in every other speciality "muayenev" and "muayene".
void muayeneresmiayarla();
void muayeneresmiayarla(EditionWindow& window);

// Always the examination pictures "muayenev" and "muayene".
void muayeneresmiguncelle();
void muayeneresmiguncelle(EditionWindow& window);
