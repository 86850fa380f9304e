#include "platform/controls/BoxStart.h"

#include "platform/ui/KeyboardFocus.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace controls {
namespace {

// The field of a spin box (a date, a time, a number) keeps the caret its box gives it.
bool isSpinBoxField(const QLineEdit& box)
{
    return qobject_cast<const QAbstractSpinBox*>(box.parentWidget()) != nullptr;
}

// Whether the box's present text is one the program set: setText leaves the box unmodified with
// nothing to undo or redo, where the user's typing, a paste and an undo leave a change mark or a
// history behind.
bool setByTheProgram(const QLineEdit& box)
{
    return !box.isModified() && !box.isUndoAvailable() && !box.isRedoAvailable();
}

// Whether the box is where the keyboard's typing goes in its window (active or not): the
// window's focused control, or the combo box it is the field of.
bool holdsTheKeyboard(const QLineEdit& box)
{
    const QWidget* focused = box.window()->focusWidget();
    return box.hasFocus() || (focused != nullptr && (focused == &box || focused == box.focusProxy() ||
                                                     focused->focusProxy() == &box));
}

// A text the program set shows from its start; in the box the keyboard is in, the filling may
// put the caret elsewhere after it.
void showStart(QLineEdit& box)
{
    if (setByTheProgram(box) && !(isSpinBoxField(box) && holdsTheKeyboard(box)))
        box.setCursorPosition(0);
}

// Setting a box's text again to the text it holds moves its caret to the end and tells no change
// of text (a box written in its own form as the user leaves it, a record shown again): a box the
// keyboard is not in goes back to its start once the setting is over. A selection the program
// made in it stays.
void keepStart(QLineEdit& box)
{
    if (box.cursorPosition() == 0 || holdsTheKeyboard(box) || isSpinBoxField(box))
        return;
    QTimer::singleShot(0, &box, [&box] {
        if (box.cursorPosition() != 0 && !box.hasSelectedText() && setByTheProgram(box) &&
            !holdsTheKeyboard(box))
            box.setCursorPosition(0);
    });
}

// The one-line box a focus event is about: the box itself, or the field of an editable combo box
// (which takes the focus for its field).
QLineEdit* boxOfFocus(QObject* watched)
{
    if (auto* box = qobject_cast<QLineEdit*>(watched))
        return box;
    if (auto* combo = qobject_cast<QComboBox*>(watched))
        return combo->lineEdit();
    return nullptr;
}

class BoxStartFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            // Left for another control of the window: the box shows its start from now on.
            QLineEdit* box = boxOfFocus(watched);
            if (box != nullptr && !isSpinBoxField(*box) && ui::leavesForAnotherControl(*event))
                box->setCursorPosition(0);
            return false;
        }
        if (event->type() != QEvent::Polish)
            return false;
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box == nullptr || box->property(hookedProperty).toBool())
            return false;
        box->setProperty(hookedProperty, true);
        // What the window filled in before it was shown, then every later fill.
        showStart(*box);
        connect(box, &QLineEdit::textChanged, box, [box] { showStart(*box); });
        connect(box, &QLineEdit::cursorPositionChanged, box, [box] { keepStart(*box); });
        return false;
    }

private:
    static constexpr const char* hookedProperty = "corvaneShowsItsStart";
};

} // namespace

void showBoxesFromTheirStart()
{
    static QPointer<QObject> filter; // one for the application, gone with it
    QCoreApplication* application = QCoreApplication::instance();
    if (application != nullptr && filter.isNull()) {
        filter = new BoxStartFilter(application);
        application->installEventFilter(filter);
    }
}

} // namespace controls
