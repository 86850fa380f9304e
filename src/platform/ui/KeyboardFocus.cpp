#include "platform/ui/KeyboardFocus.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace ui {

bool leavesForAnotherControl(QEvent& event)
{
    if (event.type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent&>(event).reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

namespace {

// The frame drawn inside a focused control that shows the focus no other way.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget* control) : QWidget(control)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        control->installEventFilter(this);
        fit();
    }

private:
    void fit()
    {
        setGeometry(parentWidget()->rect());
        raise();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            fit();
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPen pen(palette().color(QPalette::Highlight));
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
};

const char* const unseenTakerTag = "takesKeyboardUnseen";

// A control the style draws alike with and without the focus: a list or grid without a current
// row, a push button (the default button looks focused already), a text box whose caret may be
// off or out of view (a document, a text shown only).
bool needsFocusFrame(const QWidget* widget)
{
    return qobject_cast<const QAbstractItemView*>(widget) != nullptr ||
           qobject_cast<const QPushButton*>(widget) != nullptr || qobject_cast<const QTextEdit*>(widget) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(widget) != nullptr;
}

bool takesTab(const QWidget* widget, const QWidget* window)
{
    return (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isVisible() && widget->isEnabled() &&
           widget->focusProxy() == nullptr && widget->window() == window;
}

// The date or time box a widget is, or is the inner part of.
const QAbstractSpinBox* dateOrTimeBoxOf(const QWidget* widget)
{
    for (const QWidget* at = widget; at != nullptr && !at->isWindow(); at = at->parentWidget())
        if (at->inherits("QDateTimeEdit"))
            return static_cast<const QAbstractSpinBox*>(at);
    return nullptr;
}

// The property that marks the control at the head of a window's Tab order.
constexpr char headOfTabOrderTag[] = "corvaneHeadOfTabOrder";
// The property that marks a window's document box, and a window shown whose focus has not yet
// come.
constexpr char documentTag[] = "corvaneDocument";
constexpr char openingTag[] = "corvaneOpening";

bool isManyLineBox(const QWidget& widget)
{
    return qobject_cast<const QTextEdit*>(&widget) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(&widget) != nullptr;
}

// Whether the box a widget belongs to is the head of its window's Tab order among the entry
// boxes: the first entry box the user sees from the control marked as the head of the order on.
// The grids, lists and buttons between the two are reached only by Tab coming round.
bool isHeadOfTabOrder(const QWidget* widget, const QAbstractSpinBox& box)
{
    QWidget* window = widget->window();
    QWidget* start = nullptr;
    for (QWidget* control : window->findChildren<QWidget*>())
        if (control->property(headOfTabOrderTag).toBool()) {
            start = control;
            break;
        }
    // The chain runs round through the window itself, which the order may pass.
    QWidget* at = start;
    for (int step = 0; at != nullptr && step < 100000; ++step) {
        if (takesTab(at, window) && KeyboardFocus::isEntryBox(*at) && KeyboardFocus::isInView(*at))
            return at == widget || at == &box || box.isAncestorOf(at) || at->isAncestorOf(widget);
        at = at->nextInFocusChain();
        if (at == start)
            break;
    }
    return false;
}

} // namespace

void KeyboardFocus::install()
{
    static KeyboardFocus* watcher = nullptr;
    if (watcher == nullptr && QCoreApplication::instance() != nullptr) {
        watcher = new KeyboardFocus;
        watcher->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watcher);
    }
}

void KeyboardFocus::markHeadOfTabOrder(QWidget& control)
{
    if (QWidget* window = control.window())
        for (QWidget* other : window->findChildren<QWidget*>())
            if (other->property(headOfTabOrderTag).toBool())
                other->setProperty(headOfTabOrderTag, QVariant());
    control.setProperty(headOfTabOrderTag, true);
}

void KeyboardFocus::markDocument(QWidget& box)
{
    box.setProperty(documentTag, true);
}

bool KeyboardFocus::isDocument(const QWidget& box)
{
    return box.property(documentTag).toBool();
}

bool KeyboardFocus::takesTabAsCharacter(const QWidget& widget)
{
    if (const auto* text = qobject_cast<const QTextEdit*>(&widget))
        return !text->isReadOnly() && !text->tabChangesFocus();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(&widget))
        return !text->isReadOnly() && !text->tabChangesFocus();
    return false;
}

void KeyboardFocus::takeKeyboardUnseen(QWidget& box)
{
    box.setProperty(unseenTakerTag, true);
}

bool KeyboardFocus::isInView(const QWidget& widget)
{
    if (widget.property(unseenTakerTag).toBool())
        return true;
    QRect area = widget.rect();
    for (const QWidget* at = &widget; !at->isWindow() && at->parentWidget() != nullptr; at = at->parentWidget()) {
        const QWidget* parent = at->parentWidget();
        area = area.translated(at->pos()) & parent->rect();
        if (area.isEmpty())
            return false;
        const QObjectList& siblings = parent->children();
        for (qsizetype later = siblings.indexOf(const_cast<QWidget*>(at)) + 1; later < siblings.size(); ++later) {
            const auto* front = qobject_cast<const QWidget*>(siblings.at(later));
            if (front != nullptr && !front->isWindow() && front->isVisible() &&
                dynamic_cast<const FocusFrame*>(front) == nullptr && front->geometry().contains(area))
                return false;
        }
    }
    return true;
}

bool KeyboardFocus::isEntryBox(const QWidget& widget)
{
    const QWidget* control = &widget;
    // The line editor of an editable combo box or of a number box is its control's.
    if (control->parentWidget() != nullptr && (qobject_cast<const QComboBox*>(control->parentWidget()) != nullptr ||
                                               qobject_cast<const QAbstractSpinBox*>(control->parentWidget()) != nullptr))
        control = control->parentWidget();
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return !box->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(control))
        return !text->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(control))
        return !text->isReadOnly();
    if (const auto* number = qobject_cast<const QAbstractSpinBox*>(control))
        return !number->isReadOnly();
    return qobject_cast<const QComboBox*>(control) != nullptr || qobject_cast<const QCheckBox*>(control) != nullptr ||
           qobject_cast<const QRadioButton*>(control) != nullptr;
}

QWidget* KeyboardFocus::firstEntryBox(QWidget& window)
{
    for (QWidget* at = window.nextInFocusChain(); at != nullptr && at != &window; at = at->nextInFocusChain())
        if (takesTab(at, &window) && isEntryBox(*at) && isInView(*at) &&
            (!takesTabAsCharacter(*at) || isDocument(*at)))
            return at;
    return nullptr;
}

bool KeyboardFocus::leftByControlTab(QWidget& box, const QKeyEvent& key)
{
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    if ((held & Qt::ControlModifier) == 0 || (held & (Qt::AltModifier | Qt::MetaModifier)) != 0)
        return false;
    const bool backwards =
        key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && (held & Qt::ShiftModifier) != 0);
    if (!backwards && key.key() != Qt::Key_Tab)
        return false;
    const QWidget* window = box.window();
    for (QWidget* at = backwards ? box.previousInFocusChain() : box.nextInFocusChain();
         at != nullptr && at != &box; at = backwards ? at->previousInFocusChain() : at->nextInFocusChain())
        if (takesTab(at, window) && isInView(*at) && !box.isAncestorOf(at)) {
            at->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return true;
        }
    return true; // no other control: the key types nothing either
}

bool KeyboardFocus::openedElsewhere(QWidget& box)
{
    if (!takesTabAsCharacter(box) || isDocument(box))
        return false;
    QWidget* window = box.window();
    QWidget* opening = firstEntryBox(*window);
    for (QWidget* at = window->nextInFocusChain(); opening == nullptr && at != nullptr && at != window;
         at = at->nextInFocusChain())
        if (takesTab(at, window) && isInView(*at) && !takesTabAsCharacter(*at))
            opening = at;
    if (opening == nullptr || opening == &box)
        return false;
    opening->setFocus(Qt::ActiveWindowFocusReason);
    return true;
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        // A window shown: the first focus it gives is its opening's.
        if (auto* window = qobject_cast<QWidget*>(watched); window != nullptr && window->isWindow())
            window->setProperty(openingTag, true);
        return false;
    }
    if (event->type() == QEvent::Wheel) {
        auto* widget = qobject_cast<QWidget*>(watched);
        return widget != nullptr && dateOrTimeBoxOf(widget) != nullptr;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* box = qobject_cast<QWidget*>(watched);
        return box != nullptr && isManyLineBox(*box) &&
               leftByControlTab(*box, static_cast<const QKeyEvent&>(*event));
    }
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->isWindow())
        return false;
    const auto* focus = static_cast<QFocusEvent*>(event);
    if (event->type() == QEvent::FocusIn && widget->window()->property(openingTag).toBool()) {
        widget->window()->setProperty(openingTag, QVariant());
        // The box's own focus events do not run: the window did not open in it.
        if (openedElsewhere(*widget))
            return true;
    }
    if (event->type() == QEvent::FocusOut && focus->reason() == Qt::TabFocusReason)
        leftByTab_ = widget;
    if (event->type() == QEvent::FocusIn && focus->reason() == Qt::TabFocusReason) {
        // Tab from another control of the window reaches the head of its order only by coming
        // round from the last; the window's opening gives the head the focus as it is.
        const QAbstractSpinBox* box = dateOrTimeBoxOf(widget);
        const bool fromThisWindow = box != nullptr && !leftByTab_.isNull() && leftByTab_->window() == widget->window() &&
                                    leftByTab_ != box && !box->isAncestorOf(leftByTab_);
        leftByTab_ = nullptr;
        if (box != nullptr && fromThisWindow && isHeadOfTabOrder(widget, *box)) {
            const QWidget* window = widget->window();
            for (QWidget* at = widget->nextInFocusChain(); at != nullptr && at != widget; at = at->nextInFocusChain())
                if (at != box && !box->isAncestorOf(at) && takesTab(at, window) && isInView(*at)) {
                    at->setFocus(Qt::TabFocusReason);
                    return true;
                }
        }
    }
    if (event->type() == QEvent::FocusIn &&
        (focus->reason() == Qt::TabFocusReason || focus->reason() == Qt::BacktabFocusReason) && !isInView(*widget)) {
        // On to the next control the user sees, the way Tab went.
        const bool forward = focus->reason() == Qt::TabFocusReason;
        const QWidget* window = widget->window();
        for (QWidget* at = forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
             at != nullptr && at != widget; at = forward ? at->nextInFocusChain() : at->previousInFocusChain())
            if (takesTab(at, window) && isInView(*at)) {
                // The unseen control's own focus events do not run: it never had the focus.
                at->setFocus(focus->reason());
                return true;
            }
        return false;
    }
    if (needsFocusFrame(widget))
        markFocus(widget, event->type() == QEvent::FocusIn);
    return false;
}

void KeyboardFocus::markFocus(QWidget* widget, bool focused)
{
    FocusFrame* frame = nullptr;
    for (QObject* child : widget->children())
        if (auto* found = dynamic_cast<FocusFrame*>(child))
            frame = found;
    if (focused && frame == nullptr)
        frame = new FocusFrame(widget);
    if (frame != nullptr)
        frame->setVisible(focused);
}

} // namespace ui
