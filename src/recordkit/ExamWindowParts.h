#pragma once

#include <QString>

// The examination window as the other record windows use it: the height and weight of the
// person's current examination, and the pictures of its toolbar's module buttons ("angio" /
// "angiov"). The parts are found by their control names on the loaded examination window
// `FrmExam`; while it is not loaded the height and weight read empty and setting a picture
// does nothing (the window sets its module pictures from the visit index when it loads).
namespace examwindowparts {

QString examHeight(); // `txtboy`
QString examWeight(); // `txtkilo`
void setModuleButtonPicture(const QString& buttonKey, const QString& pictureKey);
QString moduleButtonPicture(const QString& buttonKey);

} // namespace examwindowparts
