#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

// The keyboard's focus as every window of the program keeps it, watched once for the whole
// application (the window registry installs it):
// - Tab and Shift+Tab never leave the focus in a control the user cannot see: one lying outside
//   the view of a panel it stands on (a frame parked below the window until it is shown), or
//   covered whole by a control in front of it (the criteria behind a list of results). The
//   focus goes on, in the same direction, to the next control the user sees.
// - A control whose look may not change with the focus (a list, a push button, which the style
//   draws alike as the default button, a text box) shows a focus frame while it has the focus.
// - Tab coming round from the window's last control never lands in a date or time box at the
//   head of its order (the first entry box from the control marked by `markHeadOfTabOrder` on;
//   the grids, lists and buttons between the two are reached only by coming round): what is
//   typed on after the last box would change the date unseen. The focus goes on to the control after it; the window's
//   opening, Shift+Tab and the mouse still put the focus there.
// - A many-line text box that takes Tab as a character (a rich-text box, where a tab is part of
//   what is written) is left by Ctrl+Tab for the next control and by Ctrl+Shift+Tab for the one
//   before, as in every editor; so is every other many-line box.
// - No window opens with the focus in such a box, where a keyboard user would type into it
//   before knowing how to leave it: the focus the window opens with goes instead to its first
//   entry box the user sees (else to its first control Tab reaches). A window that is a document
//   (the document editor) marks its box with `markDocument` and opens in it.
// - The mouse wheel never steps a date or time box: turned over the box the keyboard is in (the
//   record's date a window opens with), it would move the date unseen, and the window's rules
//   would then refuse a date the user never touched. The box steps by its arrow keys alone.
namespace ui {

// Whether a focus lost goes to another control of the window, as the user leaves a box: not to a
// list or menu opened over it, nor to a message box or another window. A check run on leaving a
// box (a date's rules) waits for that, so a question opened meanwhile opens no second one.
bool leavesForAnotherControl(QEvent& event);

class KeyboardFocus : public QObject {
    Q_OBJECT
public:
    static void install();

    // Whether the user sees the widget where it stands in its window, or the window keeps it
    // reachable unseen (`takeKeyboardUnseen`).
    static bool isInView(const QWidget& widget);

    // A box that takes the window's keyboard from behind the control that shows what is typed
    // (the calculator's keys): Tab reaches it though the user does not see it.
    static void takeKeyboardUnseen(QWidget& box);

    // The control the window's Tab order begins with (the window's order sets it): Tab reaches
    // it only by coming round from the last control.
    static void markHeadOfTabOrder(QWidget& control);

    // The window's document: a box the window opens with the focus in, though it takes Tab as a
    // character.
    static void markDocument(QWidget& box);
    static bool isDocument(const QWidget& box);

    // Whether the widget is a many-line text box that takes Tab as a character.
    static bool takesTabAsCharacter(const QWidget& widget);

    // An entry box: a text, list, date or number box, check box or option button that takes
    // what is typed.
    static bool isEntryBox(const QWidget& widget);

    // The entry box a window opens with: the first of its focus chain that Tab can give the
    // focus to and the user sees, passing over a box that takes Tab as a character (the window's
    // document excepted); null where there is none.
    static QWidget* firstEntryBox(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyboardFocus() = default;
    void markFocus(QWidget* widget, bool focused);
    // Ctrl+Tab or Ctrl+Shift+Tab in a many-line box: the focus goes on; false for any other key.
    static bool leftByControlTab(QWidget& box, const QKeyEvent& key);
    // The first focus of a window just shown, when it lands in a box that takes Tab as a
    // character: the focus goes on to the window's first entry box; false where it stays.
    static bool openedElsewhere(QWidget& box);
    QPointer<QWidget> leftByTab_; // the widget the focus last left by Tab
};

} // namespace ui
