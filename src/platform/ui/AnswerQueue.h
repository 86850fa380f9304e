#pragma once

#include "platform/ui/DialogAnswers.h"
#include "platform/ui/DialogRequests.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <variant>

// The queue behind ui/DialogAnswers.h, as the dialogs of this library consult it.
namespace ui::detail {

using MessageBoxAnswerFn = std::function<int(const MessageBoxRequest&)>;
using InputBoxAnswerFn = std::function<std::optional<QString>(const InputBoxRequest&)>;
using FileDialogAnswerFn = std::function<std::optional<FileDialogAnswer>(const FileDialogRequest&)>;
using FontDialogAnswerFn = std::function<std::optional<FontDialogAnswer>(const FontDialogRequest&)>;
using ColorDialogAnswerFn = std::function<std::optional<QColor>(const QColor&)>;
using PrinterDialogAnswerFn = std::function<std::optional<PrinterDialogAnswer>(const PrinterDialogRequest&)>;
using ModalAnswerFn = std::function<void(QWidget&)>;

using Answer = std::variant<MessageBoxAnswerFn, InputBoxAnswerFn, FileDialogAnswerFn, FontDialogAnswerFn,
                            ColorDialogAnswerFn, PrinterDialogAnswerFn, ModalAnswerFn>;

void pushAnswer(Answer answer);
std::optional<Answer> takeNextAnswer();
QString kindOf(const Answer& answer);

// The next answer when it is of kind A. Otherwise records a failure naming what was shown
// (`shown`, e.g. `message box "Do you want to save?"`) and returns nullopt; an answer of
// another kind is used up.
template <class A> std::optional<A> takeAnswer(const QString& shown)
{
    std::optional<Answer> next = takeNextAnswer();
    if (!next) {
        testing::recordFailure(QStringLiteral("nobody answered the %1").arg(shown));
        return std::nullopt;
    }
    if (A* answer = std::get_if<A>(&*next))
        return std::move(*answer);
    testing::recordFailure(QStringLiteral("the %1 met an answer meant for a %2").arg(shown, kindOf(*next)));
    return std::nullopt;
}

void countBeep();

// Hands what a dialog shows to the watcher of ui::testing::watchShownTexts, if any.
void noticeShown(const QString& title, const QString& text);
// Hands a window shown modally to the watcher of ui::testing::watchShownWindows, if any.
void noticeShownWindow(const QWidget& window);
// Whether a watcher of ui::testing::watchShownMessageBoxes is set, and hands it a message box
// built as it would be shown.
bool watchesMessageBoxes();
void noticeShownMessageBox(QWidget& box);

} // namespace ui::detail
