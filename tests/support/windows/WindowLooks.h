#pragma once

#include <QRect>
#include <QStringList>

class QLabel;
class QWidget;

// What a user sees of a window at its present size, in the fonts the program shows it in. Each
// fault comes back as one line that names the control (and the column or the other control).
namespace windowtest {

// Captions, buttons, check boxes, option buttons, frames, date boxes and the column headers of
// list views and grids that do not show their whole text: a text wider or taller than the room
// its control gives it, or a control that lies partly outside the container that shows it. A
// control that shows a shortened text with the whole text as its tool tip shows it whole: a
// button whose tool tip is its text, or a caption of fixed size that shortens a longer text
// (controls::ElidedLabel) - unless the text is one of the text tables, which the design shows
// whole, or the caption's row leaves room beside it that the caption could use: such a text
// shown cut with "…" is a fault. Also a window title wider than its title bar (ui::titleBarWidth,
// with the buttons the window's flags ask for), and a text painted on a picture box that reaches
// out of it, stands over another painted text or has a table's upright frame line run through it
// (kept while printing::testing::keepDrawnTexts is on).
QStringList cutTexts(const QWidget& window);

// Toolbars that do not show every button they hold at the window's size: a button hidden (put
// behind the toolbar's overflow) or lying partly outside its toolbar or outside the container
// that shows the toolbar, and a button that shows neither a picture nor a caption.
QStringList hiddenToolbarButtons(const QWidget& window);

// Tabs of the window's tab strips that do not show their whole caption: a strip whose row of
// tabs is longer than the strip (it scrolls, its arrows covering the tabs at its end), a tab out
// of the strip's sight (reached by the strip's scroll arrows), one narrower than its caption, or
// one whose caption its style draws in less room than the caption takes.
// A strip held hidden in the place of another is checked as it is shown there later.
QStringList cutTabCaptions(const QWidget& window);

// Pairs of controls shown side by side in one container that cover each other: a caption by
// the room its text takes, every other control by its whole rectangle.
QStringList overlappingControls(const QWidget& window);

// A message box, built as it is shown, that is taller or wider than the screen's available area
// with its title bar (a title bar's height of the bold title font), so its buttons lie out of
// reach: the box is shown for the measure and hidden again.
QStringList messageBoxBeyondScreen(QWidget& box);

// What a control shows of itself inside its container, as the checks above take it: a caption
// the room its text takes, an empty transparent caption nothing, any other control its whole
// rectangle.
QRect shownRectInContainer(const QWidget* control);

// A caption showing a plain text as it stands (neither a picture, rich text nor a text it
// shortens itself).
bool showsPlainCaption(const QLabel* label);

} // namespace windowtest
