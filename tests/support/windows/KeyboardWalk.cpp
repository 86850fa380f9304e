#include "support/windows/KeyboardWalk.h"

#include "support/windows/ProgramControl.h"
#include "support/windows/TabOrder.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <utility>

namespace windowtest {
namespace {

// The program's control a widget belongs to: itself, or the control whose inner part it is.
QWidget* controlOf(QWidget* widget, const QWidget& window)
{
    for (QWidget* at = widget; at != nullptr && at != &window; at = at->parentWidget())
        if (isProgramControl(at))
            return at;
    return nullptr;
}

// Why the user cannot see the widget where it stands: it lies outside the view of a panel it
// stands on, or a control stacked in front of it on its panel covers it whole (a focus frame,
// no control, left aside).
QString hiddenFromView(const QWidget* widget, const QWidget& window)
{
    // A box the window declares as taking its keyboard unseen (the calculator's, under its C key).
    if (widget->property("takesKeyboardUnseen").toBool())
        return {};
    QRect area = widget->rect();
    for (const QWidget* at = widget; at != &window && at->parentWidget() != nullptr; at = at->parentWidget()) {
        const QWidget* parent = at->parentWidget();
        area = area.translated(at->pos()) & parent->rect();
        if (area.isEmpty())
            return QStringLiteral("out of the view of %1").arg(parent->objectName());
        const QObjectList& siblings = parent->children();
        for (qsizetype later = siblings.indexOf(const_cast<QWidget*>(at)) + 1; later < siblings.size(); ++later) {
            const auto* front = qobject_cast<const QWidget*>(siblings.at(later));
            if (front != nullptr && !front->isWindow() && front->isVisible() && front->geometry().contains(area))
                return QStringLiteral("covered by %1").arg(front->objectName());
        }
    }
    return {};
}

// The next widget of the focus chain that Tab could give the focus to, past the control that
// holds `focus`.
QWidget* nextTabStopAfter(QWidget* focus, const QWidget& window)
{
    const QWidget* holder = controlOf(focus, window);
    for (QWidget* at = focus->nextInFocusChain(); at != nullptr && at != focus; at = at->nextInFocusChain())
        if ((at->focusPolicy() & Qt::TabFocus) != 0 && at->isVisible() && at->isEnabled() && at->focusProxy() == nullptr &&
            at->window() == &window && (holder == nullptr || (at != holder && !holder->isAncestorOf(at))))
            return at;
    return nullptr;
}

// The controls of a window that took the focus, in turn, while it lives: a box that hands the
// focus on at once (to the list of phrases it opens) was visited all the same.
class FocusRecorder : public QObject {
public:
    explicit FocusRecorder(const QWidget& window) : window_(window) { QApplication::instance()->installEventFilter(this); }
    ~FocusRecorder() override { QApplication::instance()->removeEventFilter(this); }

    // The controls that took the focus where the user saw them at that moment.
    QList<QPointer<QWidget>> take() { return std::exchange(taken_, {}); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            if (auto* widget = qobject_cast<QWidget*>(watched); widget != nullptr && widget->window() == &window_)
                if (QWidget* control = controlOf(widget, window_);
                    control != nullptr && hiddenFromView(widget, window_).isEmpty())
                    taken_ << control;
        return false;
    }

    const QWidget& window_;
    QList<QPointer<QWidget>> taken_;
};

} // namespace

void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    window.raise();
    if (!QTest::qWaitForWindowActive(&window, 2000))
        QApplication::setActiveWindow(&window);
    QApplication::processEvents();
}

QWidget* focusedControl(const QWidget& window)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != &window)
        return nullptr;
    return controlOf(focus, window);
}

QString focusedControlName(const QWidget& window)
{
    const QWidget* control = focusedControl(window);
    return control != nullptr ? control->objectName() : QString();
}

void pressKey(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        focus = QApplication::activeWindow();
    if (focus != nullptr)
        QTest::keyClick(focus, Qt::Key(key), modifiers);
    QApplication::processEvents();
}

QList<FocusStop> walkWithTab(QWidget& window, int limit)
{
    QList<FocusStop> walk;
    const QPointer<QWidget> start = QApplication::focusWidget();
    if (start.isNull() || start->window() != &window)
        return walk;
    // How each control looks without the focus, taken before the walk: what it shows once the
    // focus is in it must differ. The control the walk starts in is taken once it has left it.
    QHash<const QWidget*, QImage> unfocused;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isVisible())
            if (QWidget* control = controlOf(widget, window); control != nullptr && !unfocused.contains(control) &&
                                                                control != controlOf(start, window))
                unfocused.insert(control, control->grab().toImage());
    FocusRecorder recorder(window);
    const QWidget* firstStop = nullptr;
    for (int press = 0; press < limit; ++press) {
        QWidget* before = QApplication::focusWidget();
        recorder.take();
        QWidget* startControl = start.isNull() ? nullptr : controlOf(start, window);
        pressKey(Qt::Key_Tab);
        if (press == 0 && startControl != nullptr && QApplication::focusWidget() != before)
            unfocused.insert(startControl, startControl->grab().toImage());
        QWidget* focus = QApplication::focusWidget();
        // A box whose parts Tab steps through (a date box's day, month and year) is left after
        // its last part; a box that keeps the Tab key (a document, a grid's cells) is passed as
        // the focus chain goes on, the checks of those boxes being their own.
        for (int part = 0; part < 3 && focus == before && focus != nullptr; ++part) {
            pressKey(Qt::Key_Tab);
            focus = QApplication::focusWidget();
        }
        if (focus != nullptr && focus == before)
            if (QWidget* next = nextTabStopAfter(focus, window); next != nullptr) {
                next->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                focus = QApplication::focusWidget();
            }
        if (focus == nullptr || focus->window() != &window || focus == before)
            break;
        QWidget* control = controlOf(focus, window);
        // The entry boxes the focus passed through on its way, where the user sees them.
        for (const QPointer<QWidget>& passed : recorder.take())
            if (!passed.isNull() && passed != control && isEntryBox(passed, window))
                walk << FocusStop{passed->objectName(), true, {}};
        FocusStop stop;
        stop.control = control != nullptr ? control->objectName() : QString::fromLatin1(focus->metaObject()->className());
        stop.entryBox = control != nullptr && isEntryBox(control, window);
        if (qobject_cast<const QLabel*>(control) != nullptr)
            stop.faults << QStringLiteral("the label %1 takes the focus").arg(stop.control);
        if (const QString hidden = hiddenFromView(focus, window); !hidden.isEmpty())
            stop.faults << QStringLiteral("Tab reaches %1, which the user cannot see (%2)").arg(stop.control, hidden);
        else if (control != nullptr && unfocused.contains(control) && control->grab().toImage() == unfocused.value(control))
            stop.faults << QStringLiteral("%1 takes the focus without showing it").arg(stop.control);
        walk << stop;
        // Round: back where it started, or at its first stop again where coming round passes
        // the control it started in (a date box at the head of the order).
        if (focus == start || (walk.size() > 1 && control != nullptr && control == firstStop))
            break;
        if (walk.size() == 1)
            firstStop = control;
    }
    return walk;
}

QStringList entryBoxesOf(const QList<FocusStop>& walk)
{
    QStringList boxes;
    for (const FocusStop& stop : walk)
        if (stop.entryBox && (boxes.isEmpty() || boxes.last() != stop.control))
            boxes << stop.control;
    return boxes;
}

QStringList faultsOf(const QList<FocusStop>& walk)
{
    QStringList faults;
    for (const FocusStop& stop : walk)
        faults << stop.faults;
    faults.removeDuplicates();
    return faults;
}

} // namespace windowtest
