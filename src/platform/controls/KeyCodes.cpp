/*
 * Translates Qt key events into Windows key numbers: windowsKeyCode() names the key itself,
 * keyAscii() the character it types, and shiftState() packs the modifiers into one number. The
 * functions keep no state and do not call one another.
 */
#include "platform/controls/KeyCodes.h"

#include <QKeyEvent>

namespace controls {

int windowsKeyCode(int qtKey)
{
    // Qt numbers these keys by their ASCII codes, which are also their Windows codes: A is 65 in
    // both.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    // Both number the function keys in sequence, so F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return KeyCode::F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return KeyCode::Back;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab, a key of its own; Windows knows only Tab with Shift held.
    case Qt::Key_Backtab:
        return KeyCode::Tab;
    case Qt::Key_Clear:
        return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyCode::Return;
    case Qt::Key_Shift:
        return KeyCode::Shift;
    case Qt::Key_Control:
        return KeyCode::Control;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return KeyCode::Menu;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return KeyCode::Escape;
    case Qt::Key_Space:
        return KeyCode::Space;
    case Qt::Key_PageUp:
        return KeyCode::PageUp;
    case Qt::Key_PageDown:
        return KeyCode::PageDown;
    case Qt::Key_End:
        return KeyCode::End;
    case Qt::Key_Home:
        return KeyCode::Home;
    case Qt::Key_Left:
        return KeyCode::Left;
    case Qt::Key_Up:
        return KeyCode::Up;
    case Qt::Key_Right:
        return KeyCode::Right;
    case Qt::Key_Down:
        return KeyCode::Down;
    case Qt::Key_Print:
        return 44;
    case Qt::Key_Insert:
        return KeyCode::Insert;
    case Qt::Key_Delete:
        return KeyCode::Delete;
    case Qt::Key_Meta:
        return 91;
    case Qt::Key_Menu:
        return 93;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    default:
        return 255;
    }
}

int keyAscii(const QKeyEvent& event)
{
    // These keys are answered by key, before the text is looked at, because the test below turns
    // control characters into 0.
    switch (event.key()) {
    case Qt::Key_Backspace:
        return KeyCode::Back;
    case Qt::Key_Tab:
        return KeyCode::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyCode::Return;
    case Qt::Key_Escape:
        return KeyCode::Escape;
    default:
        break;
    }
    const QString text = event.text();
    // The empty test must come first, as at(0) needs a character. Ctrl+C, whose text may be the
    // control character 3, gives 0, and so does Delete with 127.
    if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127)
        return 0;
    return text.at(0).unicode();
}

int shiftState(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Each modifier has its own bit, so sums stay distinct: Shift with Alt gives 1 + 4 = 5.
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) +
           (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) + (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

} // namespace controls
