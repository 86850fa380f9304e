#pragma once

#include <QStringList>

class QLineEdit;
class QWidget;

// Drop-down lists and combo boxes as a user sees them at the window's size, in the fonts the
// program shows: each fault comes back as one line that names the box and the text.
namespace windowtest {

// Combo boxes and drop-down lists narrower than what they show: a box whose present text does
// not fit its field beside the arrow. A box whose tool tip is its whole text shows it whole.
QStringList narrowBoxes(const QWidget& window);

// One-line boxes (line editors, combo boxes' fields among them) of the shown window that show the
// end of a text too long for them, not its start, while they do not have the keyboard: each box
// as the window filled it, then each one it left empty filled by the program with `longText`
// (its own limit of length kept), as a window fills a box with a name it looks up.
QStringList boxesShowingTheirEnd(QWidget& window, const QString& longText);

// Whether a one-line box shows its text from its first letter: a text that fits shows whole; a
// longer one is shown from its start when the cursor stands at its start.
bool showsItsStart(const QLineEdit& box);

} // namespace windowtest
