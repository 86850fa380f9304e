#pragma once

#include <QString>

// The examination window's toolbar as the windows it opens keep it: a module button shows
// whether the person has records of the module. The examination window is found by its name
// among the open windows; while it is not open nothing is set.
namespace recordkit {

void setExamToolbarPicture(const QString& buttonKey, const QString& pictureKey);
// The picture the button shows ("" while the examination window is not open).
QString examToolbarPicture(const QString& buttonKey);

} // namespace recordkit
