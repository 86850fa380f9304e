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
// Unloads the examination window when it is loaded but not shown: a record window opened over
// the main window or a search may have loaded it to set a module picture, and it is not left
// loaded behind them. A shown examination window (the record window opened from it) stays.
void unloadHiddenExamWindow();

} // namespace examwindowparts
