#pragma once

#include <QStringList>

class QWidget;

// What a user sees of a window at its present size, in the fonts the program shows it in. Each
// fault comes back as one line that names the control (and the column or the other control).
namespace windowtest {

// Captions, buttons, check boxes, option buttons, frames, date boxes and the column headers of
// list views and grids that do not show their whole text: a text wider or taller than the room
// its control gives it, or a control that lies partly outside the container that shows it. A
// control that shows a shortened text with the whole text as its tool tip shows it whole: a
// button whose tool tip is its text, or a caption of fixed size that shortens a longer text
// (controls::ElidedLabel).
QStringList cutTexts(const QWidget& window);

// Pairs of controls shown side by side in one container that cover each other: a caption by
// the room its text takes, every other control by its whole rectangle.
QStringList overlappingControls(const QWidget& window);

} // namespace windowtest
