/*
 * Keeps the answers a test has queued for coming dialogs, along with the failures and beeps
 * counted meanwhile. The testing functions wrap each answer, even a fixed value or a Cancel, in a
 * function of the dialog's kind and push it; the dialogs take them from the front through the
 * detail functions. Answers, failures and beeps share one state that resetForTest() replaces
 * whole, while the three watchers live apart from it. Nothing here locks, so all callers need to
 * be on one thread.
 */
#include "platform/ui/AnswerQueue.h"
#include "platform/ui/SystemEnd.h"

#include <deque>

namespace ui {

namespace {

struct AnswerState {
    bool answering = false;
    std::deque<detail::Answer> queue;
    QStringList failures;
    int beeps = 0;
};

AnswerState& state()
{
    // Built at the first call, so it is ready even for code that runs during static
    // initialisation.
    static AnswerState instance;
    return instance;
}

// Apart from the answers, so that a new test's reset keeps it.
std::function<void(const QString&, const QString&)>& shownTextsWatcher()
{
    static std::function<void(const QString&, const QString&)> watcher;
    return watcher;
}

std::function<void(QWidget&)>& shownMessageBoxesWatcher()
{
    static std::function<void(QWidget&)> watcher;
    return watcher;
}

std::function<void(const QWidget&)>& shownWindowsWatcher()
{
    static std::function<void(const QWidget&)> watcher;
    return watcher;
}

} // namespace

namespace detail {

void pushAnswer(Answer answer)
{
    state().queue.push_back(std::move(answer));
}

std::optional<Answer> takeNextAnswer()
{
    if (state().queue.empty())
        return std::nullopt;
    // Moved out before pop_front(), which destroys the element. The answer is gone from the queue
    // whether or not it suits the dialog that took it.
    Answer next = std::move(state().queue.front());
    state().queue.pop_front();
    return next;
}

QString kindOf(const Answer& answer)
{
    // Indexed by the position of the answer's type in the Answer variant, so the names must keep
    // the order and number of its alternatives: index 2 gives "file dialog".
    static const char* const names[] = {"message box",   "input box",      "file dialog", "font dialog",
                                        "colour dialog", "printer dialog", "modal window"};
    return QString::fromLatin1(names[answer.index()]);
}

void countBeep()
{
    ++state().beeps;
}

void noticeShown(const QString& title, const QString& text)
{
    // Calling an empty std::function throws, so without a watcher nothing is called.
    if (shownTextsWatcher())
        shownTextsWatcher()(title, text);
}

// Tells whether a box handed to noticeShownMessageBox() would reach a watcher.
bool watchesMessageBoxes()
{
    return bool(shownMessageBoxesWatcher());
}

void noticeShownMessageBox(QWidget& box)
{
    if (shownMessageBoxesWatcher())
        shownMessageBoxesWatcher()(box);
}

void noticeShownWindow(const QWidget& window)
{
    if (shownWindowsWatcher())
        shownWindowsWatcher()(window);
}

} // namespace detail

namespace testing {

void resetForTest()
{
    // Drops queued answers, failures and beeps in one step. The fresh state has answering off, so
    // it must be switched on after the assignment.
    state() = AnswerState();
    state().answering = true;
    // A test that ended the program leaves the next test a program that has not been asked to.
    detail::forgetEndRequest();
}

void watchShownTexts(std::function<void(const QString& title, const QString& text)> watcher)
{
    shownTextsWatcher() = std::move(watcher);
}

void watchShownMessageBoxes(std::function<void(QWidget& box)> watcher)
{
    shownMessageBoxesWatcher() = std::move(watcher);
}

void watchShownWindows(std::function<void(const QWidget& window)> watcher)
{
    shownWindowsWatcher() = std::move(watcher);
}

bool answering()
{
    return state().answering;
}

// Touches only the switch: answers already queued stay there and are reported later if nothing
// takes them.
void setAnswering(bool on)
{
    state().answering = on;
}

QStringList takeUnansweredFailures()
{
    // The recorded failures come first, then one line for each answer left over: two file answers
    // queued and one dialog shown leaves one line about a "file dialog". Both lists end up empty,
    // so a second call straight after returns nothing.
    QStringList failures = std::move(state().failures);
    state().failures.clear();
    for (const detail::Answer& left : state().queue)
        failures << QStringLiteral("an answer for a %1 was queued but no such dialog came")
                        .arg(detail::kindOf(left));
    state().queue.clear();
    return failures;
}

void recordFailure(const QString& failure)
{
    state().failures << failure;
}

void answerMessageBox(int button)
{
    detail::pushAnswer(detail::MessageBoxAnswerFn([button](const MessageBoxRequest&) { return button; }));
}

void answerMessageBox(std::function<int(const MessageBoxRequest&)> answer)
{
    detail::pushAnswer(detail::MessageBoxAnswerFn(std::move(answer)));
}

void answerInputBox(const QString& text)
{
    // An empty text is still an answer, OK with nothing typed; only an optional without a value
    // means Cancel.
    detail::pushAnswer(
        detail::InputBoxAnswerFn([text](const InputBoxRequest&) { return std::optional<QString>(text); }));
}

void cancelInputBox()
{
    detail::pushAnswer(
        detail::InputBoxAnswerFn([](const InputBoxRequest&) { return std::optional<QString>(); }));
}

void answerInputBox(std::function<std::optional<QString>(const InputBoxRequest&)> answer)
{
    detail::pushAnswer(detail::InputBoxAnswerFn(std::move(answer)));
}

void answerFileDialog(const QString& path)
{
    detail::pushAnswer(detail::FileDialogAnswerFn([path](const FileDialogRequest&) {
        // The 0 leaves the dialog's FilterIndex as it was.
        return std::optional<FileDialogAnswer>(FileDialogAnswer{path, 0});
    }));
}

void cancelFileDialog()
{
    detail::pushAnswer(detail::FileDialogAnswerFn(
        [](const FileDialogRequest&) { return std::optional<FileDialogAnswer>(); }));
}

void answerFileDialog(std::function<std::optional<FileDialogAnswer>(const FileDialogRequest&)> answer)
{
    detail::pushAnswer(detail::FileDialogAnswerFn(std::move(answer)));
}

void answerFontDialog(std::function<std::optional<FontDialogAnswer>(const FontDialogRequest&)> answer)
{
    detail::pushAnswer(detail::FontDialogAnswerFn(std::move(answer)));
}

void cancelFontDialog()
{
    detail::pushAnswer(detail::FontDialogAnswerFn(
        [](const FontDialogRequest&) { return std::optional<FontDialogAnswer>(); }));
}

// An invalid colour queued here ends as a cancel in ShowColor().
void answerColorDialog(const QColor& color)
{
    detail::pushAnswer(
        detail::ColorDialogAnswerFn([color](const QColor&) { return std::optional<QColor>(color); }));
}

void cancelColorDialog()
{
    detail::pushAnswer(detail::ColorDialogAnswerFn([](const QColor&) { return std::optional<QColor>(); }));
}

void answerPrinterDialog(
    std::function<std::optional<PrinterDialogAnswer>(const PrinterDialogRequest&)> answer)
{
    detail::pushAnswer(detail::PrinterDialogAnswerFn(std::move(answer)));
}

void cancelPrinterDialog()
{
    detail::pushAnswer(detail::PrinterDialogAnswerFn(
        [](const PrinterDialogRequest&) { return std::optional<PrinterDialogAnswer>(); }));
}

// The file dialogs accept this kind too: CommonDialog then shows its real file window and lets
// `act` work in it.
void answerModal(std::function<void(QWidget&)> act)
{
    detail::pushAnswer(detail::ModalAnswerFn(std::move(act)));
}

int pendingAnswers()
{
    return static_cast<int>(state().queue.size());
}

// Counts the countBeep() calls since the state was last reset.
int beepCount()
{
    return state().beeps;
}

} // namespace testing

} // namespace ui
