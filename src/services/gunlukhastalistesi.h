#pragma once

#include <QDate>

namespace controls {
class ListView;
}

// The daily-examinations panel's list `list`: the persons examined on `day` (the day picked
// in the panel's `txttarih`) in the current speciality (`bransturu`), one line per
// examination, in the order the examinations were recorded (their record numbers), duplicates
// and hidden persons included.
// The list is rebuilt from nothing: one column, captioned with the text of "isim", as wide as
// the list less 100 twips. Failures of the database reach the caller.
void gunlukhastalistesi(controls::ListView& list, QDate day);
