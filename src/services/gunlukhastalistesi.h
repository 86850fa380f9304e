#pragma once

class FrmMain;

// The daily-examinations panel's list: the persons examined on the day picked in `txttarih`
// in the current speciality (`bransturu`), one line per examination, in the order the
// examinations were recorded (their record numbers), duplicates and hidden persons included.
// The list is rebuilt from nothing: one column, captioned with the text of "isim", as wide as
// the list less 100 twips. Failures of the database reach the caller.
void gunlukhastalistesi();
void gunlukhastalistesi(FrmMain& main);
