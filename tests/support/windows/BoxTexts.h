#pragma once

#include <QStringList>

class QWidget;

// Drop-down lists and combo boxes as a user sees them at the window's size, in the fonts the
// program shows: each fault comes back as one line that names the box and the text.
namespace windowtest {

// Combo boxes and drop-down lists narrower than what they show: a box whose present text does
// not fit its field beside the arrow. A box whose tool tip is its whole text shows it whole.
QStringList narrowBoxes(const QWidget& window);

} // namespace windowtest
