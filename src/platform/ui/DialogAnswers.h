#pragma once

#include "platform/ui/DialogRequests.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

// Answers for the dialogs and modal windows, given by a test instead of a person.
//
// After resetForTest() every message box, input box, common dialog and modal show takes the
// next answer from one queue, in the order the test queued them; none waits. A dialog that
// finds no answer, or an answer of another kind, is a failure carrying the dialog's text, and
// takes its Cancel (or closing) result. The per-test hook of a test executable calls
// resetForTest() before each test and reports takeUnansweredFailures() after it.
namespace ui::testing {

void resetForTest();
// True from resetForTest() on: dialogs are answered from the queue, never shown.
bool answering();
// Off: dialogs are really shown and wait, for a test of the real dialogs that acts in them
// from a timer. resetForTest() turns answering on again.
void setAnswering(bool on);

// The failures so far (unanswered or wrongly answered dialogs, modal windows left open,
// answers queued but never asked for), emptied by the call.
QStringList takeUnansweredFailures();
void recordFailure(const QString& failure);

// Message boxes: the button pressed (ui::vbYes ...), or a function that sees the box. The
// answer `escapeKey` is Esc (or the close box): the box gives its `escape` answer.
inline constexpr int escapeKey = 0;
void answerMessageBox(int button);
void answerMessageBox(std::function<int(const MessageBoxRequest&)> answer);

// Input boxes: the text typed and OK; Cancel; or a function (nullopt means Cancel).
void answerInputBox(const QString& text);
void cancelInputBox();
void answerInputBox(std::function<std::optional<QString>(const InputBoxRequest&)> answer);

// File open and save dialogs.
void answerFileDialog(const QString& path);
void cancelFileDialog();
void answerFileDialog(std::function<std::optional<FileDialogAnswer>(const FileDialogRequest&)> answer);

// Font dialog: the font and colour chosen, or Cancel.
void answerFontDialog(std::function<std::optional<FontDialogAnswer>(const FontDialogRequest&)> answer);
void cancelFontDialog();

// Colour dialog.
void answerColorDialog(const QColor& color);
void cancelColorDialog();

// Printer dialog.
void answerPrinterDialog(
    std::function<std::optional<PrinterDialogAnswer>(const PrinterDialogRequest&)> answer);
void cancelPrinterDialog();

// A window shown modally: the function gets the shown window and acts in it as the user
// would (types, clicks, closes it). The window must be closed or hidden when it returns.
void answerModal(std::function<void(QWidget&)> act);

// The same for a window of a known class; another window appearing is a failure.
template <class W> void answerModal(std::function<void(W&)> act)
{
    answerModal([act = std::move(act)](QWidget& shown) {
        if (W* window = dynamic_cast<W*>(&shown))
            act(*window);
        else
            recordFailure(QStringLiteral("a modal window of another class was shown: %1")
                              .arg(QString::fromLatin1(shown.metaObject()->className())));
    });
}

// A watcher of what the answered dialogs show: it sees the title and the text of every message
// box and input box (the title as shown, the application's title when the caller gave none)
// and the title of every file dialog, before the dialog takes its answer. An empty function
// stops watching; resetForTest() keeps the watcher.
void watchShownTexts(std::function<void(const QString& title, const QString& text)> watcher);

// A watcher of the windows shown modally while dialogs are answered: it sees each window once it
// is shown, before the test acts in it. An empty function stops watching; resetForTest() keeps it.
void watchShownWindows(std::function<void(const QWidget& window)> watcher);

// A watcher of the message boxes answered: it gets each box built as it would be shown, with
// its text, icon and buttons, before the box takes its answer (and is thrown away). An empty
// function stops watching; resetForTest() keeps it.
void watchShownMessageBoxes(std::function<void(QWidget& box)> watcher);

// Answers queued and not yet taken.
int pendingAnswers();

// How often Beep sounded since resetForTest().
int beepCount();

} // namespace ui::testing
