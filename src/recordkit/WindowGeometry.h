#pragma once

#include <QString>

class QWidget;

// A window's outer size (twips) and state kept between openings in the settings store, under
// the current speciality's section, the keys the speciality key, the window's words and
// " Width", " Height" and " WindowState" (0 normal, 1 minimised, 2 maximised).
namespace recordkit {

// Resizes the window to the stored size (its present size where none is stored, or where a
// stored value is no whole number) and puts it in the stored state.
void readWindowGeometry(QWidget& window, const QString& words);

// Stores the state and, unless the window is maximised, its size: a window closed maximised
// keeps the normal size stored before.
void writeWindowGeometry(const QWidget& window, const QString& words);

} // namespace recordkit
