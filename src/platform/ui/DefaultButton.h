#pragma once

class QKeyEvent;
class QWidget;

// Enter presses the window's default button: the one the window declares (its OK where its rules
// make OK the default), else none. Qt makes a dialog that declares none take the first button of
// its focus chain for its default as it is shown, so Enter typed in a box would press whatever
// button comes first (Help, left of OK). The window registry notes the declared default as each
// window shows and holds back Enter that reaches a window declaring none; a button with the focus
// still takes Enter itself.
namespace ui::defaultbutton {

// Notes the default button the window declares, as it is shown.
void noteAtShow(QWidget& window);

// Whether Enter that has reached the window itself is to press nothing: the window declares no
// default button and the one Qt chose has no focus.
bool holdsBackEnter(QWidget& window, const QKeyEvent& key);

} // namespace ui::defaultbutton
