#pragma once

#include <QColor>
#include <QString>

namespace controls {
class ImageList;
}

// The main window as the record windows use it: the patient card they work for, the
// smoking-clinic menu, the examination button and the menu pictures. The parts are found by
// their control names on the registered main window; without one the card reads empty and
// setting a picture does nothing.
namespace mainwindowparts {

QString cardName();          // the card's name box `Txtİsim`
QString cardBirth();         // the card's birth box `TxtDTarihi`: a date or a year alone
QString cardBloodGroup();    // the card's blood group `ComKanGrubu`
QColor cardColour();         // the card panel's colour by sex (`Picture1`)
int cardSexIndex();          // the card's sex list `ComCinsiyet`: its position, -1 for none
QString cardSexText();       // the same list's shown text
bool smokingClinicOffered(); // the smoking-clinic menu `mnusigarabp` is visible
// The picture of the main toolbar's examination button "muayene".
void setExamButtonPicture(const QString& pictureKey);
QString examButtonPicture();
// The menu pictures `mnuimg`; nullptr without a main window.
const controls::ImageList* menuPictures();

} // namespace mainwindowparts
