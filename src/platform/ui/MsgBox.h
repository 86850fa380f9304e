#pragma once

#include <QString>

class QFont;

// The message box of the windows, with the Windows button sets, icons and results, and the
// input box. In tests they are answered through ui/DialogAnswers.h.
namespace ui {

// Style: one button set + one icon + one default button, added together.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,

    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,

    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// The button chosen.
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// Shows `prompt` and returns the button chosen. An empty title shows the application's
// title. Closing the box without a button gives Cancel where the box has one, OK for an
// OK box, No for a Yes/No box and Abort for Abort/Retry/Ignore.
// Once the system has asked the program to end (platform/ui/SystemEnd.h) nothing is shown: the
// box takes the answer that changes nothing (closingResultOf), whatever its default button, and
// the log names the question and the answer; a box open when the request comes returns the same.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());

// The same box where Esc and the close box give `escapeResult` (one of its buttons), as a
// question whose every answer but No saves gives Yes.
int MsgBox(const QString& prompt, int style, const QString& title, int escapeResult);

// Whether the last message box took its answer from the program's end (shown once the request to
// end had come, or open when it came) rather than from a person's button: a button pressed just
// as the request comes is still the person's answer.
bool lastBoxAnsweredByNobody();

// Asks for a line of text; returns it, or "" when the user cancels. `masked` shows every
// typed character as "*" (passwords).
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString(), bool masked = false);

// The system's beep.
void Beep();

// The result a box gives when it is closed without choosing a button.
int closingResultOf(int style);

// The width in pixels a window's title bar needs to show `title` whole: the title in the bold
// face of `font` (title bars show their text bold), at the size of a desktop's title font
// (desktopTitlePoints) where `font` is smaller, and the window's icon, its `buttons` and the
// margins at the bar's ends, one title-bar height each. A message box is never narrower, as the
// Windows message box widens to its caption, for the three buttons (minimise, maximise, close)
// that some window managers draw on every window, a message box's too.
inline constexpr double desktopTitlePoints = 11;
int titleBarWidth(const QString& title, const QFont& font, int buttons = 3);

} // namespace ui
