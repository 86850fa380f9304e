/*
 * Filters the key events of the whole application and answers access keys itself when the letter
 * typed is one of the four forms of i. With Alt held the work is done at the shortcut override,
 * which Qt sends ahead of the key press; the control is answered there and the matching key press
 * is then swallowed. Letters without Alt are handled at the key press, in open menus and message
 * boxes. Returning false anywhere leaves the event to Qt's own matching.
 */
#include "platform/ui/AccessKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace ui {
namespace {

constexpr char16_t dottedCapitalI = u'\u0130';
constexpr char16_t dotlessSmallI = u'\u0131';

// The capital of a letter under the Turkish rules: i is İ and ı is I; every other letter as Qt
// upper-cases it.
QChar turkishCapital(QChar letter)
{
    if (letter == u'i')
        return QChar(dottedCapitalI);
    if (letter == QChar(dotlessSmallI))
        return QChar(u'I');
    return letter.toUpper();
}

// The letter typed with the key: its text, as the keyboard layout gives it.
QChar typedLetter(const QKeyEvent& key)
{
    // A key that gives no text or several characters yields a null character, which the filter
    // then passes over.
    return key.text().size() == 1 ? key.text().at(0) : QChar();
}

bool isShownAndEnabled(const QWidget& widget)
{
    return widget.isVisible() && widget.isEnabled();
}

// The controls of the window whose access key the letter answers: buttons, captions that name
// a box, and the menus of its menu bars.
struct Answering {
    QList<QAbstractButton*> buttons;
    QList<QLabel*> captions;
    // The bar is kept with its action because opening the menu goes through the bar.
    QList<std::pair<QMenuBar*, QAction*>> menus;

    qsizetype count() const { return buttons.size() + captions.size() + menus.size(); }
};

Answering answeringIn(QWidget& window, QChar typed)
{
    Answering found;
    const auto letterAnswers = [typed](const QString& caption) {
        const QChar letter = AccessKeys::accessLetter(caption);
        return !letter.isNull() && AccessKeys::answers(typed, letter);
    };
    // The search also descends into dialogs parented to this window; comparing window() keeps
    // their controls out.
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->window() == &window && isShownAndEnabled(*button) && letterAnswers(button->text()))
            found.buttons << button;
    // The caption has to be visible, but it is its buddy that must be able to take the focus. A
    // label without a buddy names no box and is passed over.
    for (QLabel* caption : window.findChildren<QLabel*>())
        if (caption->window() == &window && caption->isVisible() && caption->buddy() != nullptr &&
            isShownAndEnabled(*caption->buddy()) && letterAnswers(caption->text()))
            found.captions << caption;
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        if (bar->window() != &window || !isShownAndEnabled(*bar))
            continue;
        for (QAction* action : bar->actions())
            if (action->isVisible() && action->isEnabled() && action->menu() != nullptr &&
                letterAnswers(action->text()))
                found.menus << std::pair{bar, action};
    }
    return found;
}

// Of several controls of one access key, the one after the focused control in the window's
// focus chain (the first when the focus is on none of them).
QWidget* nextOf(const QList<QWidget*>& controls)
{
    QWidget* focus = QApplication::focusWidget();
    const qsizetype at = controls.indexOf(focus);
    // The list must not be empty. The step wraps round: with three controls and the focus on the
    // last, (2 + 1) % 3 gives the first.
    return controls.at(at < 0 ? 0 : (at + 1) % controls.size());
}

} // namespace

void AccessKeys::install()
{
    // Further calls change nothing, as a second filter would handle the keys twice. A call made
    // before the application object exists installs nothing and leaves a later call free to do so.
    // The application owns the watcher.
    static AccessKeys* watcher = nullptr;
    if (watcher == nullptr && QCoreApplication::instance() != nullptr) {
        watcher = new AccessKeys;
        watcher->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watcher);
    }
}

QChar AccessKeys::accessLetter(const QString& caption)
{
    // Steps over "&&" two characters at a time: in "A&&B &Cut" the pair at 1 is skipped, the
    // search goes on from 3, and the ampersand at 5 gives C. An ampersand at the very end names no
    // letter.
    for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size();
         at = caption.indexOf(u'&', at + 2)) {
        const QChar next = caption.at(at + 1);
        if (next != u'&')
            return next.isPrint() ? next : QChar();
    }
    return {};
}

bool AccessKeys::answers(QChar typed, QChar letter)
{
    return turkishCapital(typed) == turkishCapital(letter);
}

bool AccessKeys::isDottedOrDotlessI(QChar letter)
{
    return letter == u'i' || letter == u'I' || letter == QChar(dottedCapitalI) ||
           letter == QChar(dotlessSmallI);
}

bool AccessKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    // An application-wide filter also sees events sent to objects that are no widgets, such as
    // native window objects; these pass through.
    auto* target = qobject_cast<QWidget*>(watched);
    if (target == nullptr)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // The mark is cleared at the first key press that reaches a widget, whether or not it matches,
    // so it cannot linger and swallow a later one. This has to come before the letter is handled,
    // or the press would be answered a second time.
    if (event->type() == QEvent::KeyPress && swallowNext_) {
        swallowNext_ = false;
        if (key.key() == answered_.key && key.modifiers() == answered_.modifiers &&
            key.text() == answered_.text)
            return true;
    }
    if (!isDottedOrDotlessI(typedLetter(key)))
        return false;
    // The keypad flag says where the key sits and must not count as a held modifier.
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    if (event->type() == QEvent::ShortcutOverride) {
        // Shift may be held along with Alt. Control with Alt is left alone, since Windows reports
        // AltGr that way and AltGr types characters.
        if ((held & Qt::AltModifier) == 0 || (held & (Qt::ControlModifier | Qt::MetaModifier)) != 0)
            return false;
        if (!altKey(*target, key))
            return false;
        // The control is answered; the key press that follows types nothing.
        event->accept();
        // Key, modifiers and text are all noted, so that a different key press coming next is not
        // mistaken for this one.
        answered_ = Answered{key.key(), key.modifiers(), key.text()};
        swallowNext_ = true;
        return true;
    }
    // Alt is let through here as well as Shift: an open menu is a window of its own, so altKey()
    // does not look at the menu bar behind it, and the letter is matched against the menu's items
    // instead.
    if (qobject_cast<QMenu*>(target) != nullptr && (held & ~(Qt::ShiftModifier | Qt::AltModifier)) == 0)
        return menuKey(*target, key);
    if ((held & ~Qt::ShiftModifier) != 0)
        return false;
    // In other windows a letter without Alt is ordinary typing. This test is also what makes the
    // cast in messageBoxKey() valid, as the QMenu test above does for menuKey().
    if (qobject_cast<QMessageBox*>(target->window()) != nullptr)
        return messageBoxKey(*target->window(), key);
    return false;
}

bool AccessKeys::altKey(QWidget& target, const QKeyEvent& key)
{
    QWidget* window = target.window();
    if (window == nullptr)
        return false;
    const Answering found = answeringIn(*window, typedLetter(key));
    // False leaves the override unaccepted, so Qt goes on to try its own shortcuts.
    if (found.count() == 0)
        return false;
    if (found.count() == 1 && found.menus.size() == 1) {
        auto [bar, action] = found.menus.front();
        bar->setActiveAction(action);
        return true;
    }
    if (found.count() == 1 && found.buttons.size() == 1) {
        QAbstractButton* button = found.buttons.front();
        // A button that refuses the focus is still pressed.
        if (button->focusPolicy() != Qt::NoFocus)
            button->setFocus(Qt::ShortcutFocusReason);
        // The click follows after a short delay, so the button's slots run once this filter has
        // returned.
        button->animateClick();
        return true;
    }
    if (found.count() == 1) {
        found.captions.front()->buddy()->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    // One letter for several controls: the focus steps to the next of them.
    QList<QWidget*> controls;
    // Menus are left out as soon as a button or box shares the letter: with one button and one
    // menu the button takes the focus and is not pressed. Only when menus alone share it does the
    // first of them open.
    for (QAbstractButton* button : found.buttons)
        controls << button;
    for (QLabel* caption : found.captions)
        controls << caption->buddy();
    if (!controls.isEmpty())
        nextOf(controls)->setFocus(Qt::ShortcutFocusReason);
    else
        found.menus.front().first->setActiveAction(found.menus.front().second);
    return true;
}

bool AccessKeys::menuKey(QWidget& menuWidget, const QKeyEvent& key)
{
    auto& menu = static_cast<QMenu&>(menuWidget);
    QList<QAction*> answering;
    for (QAction* action : menu.actions()) {
        const QChar letter = accessLetter(action->text());
        if (!action->isSeparator() && action->isVisible() && action->isEnabled() && !letter.isNull() &&
            answers(typedLetter(key), letter))
            answering << action;
    }
    if (answering.isEmpty())
        return false;
    // One item of the letter is chosen; of several, the highlight steps to the next of them.
    const qsizetype at = answering.indexOf(menu.activeAction());
    // With no answering item highlighted the first is taken; with two items and the second
    // highlighted, (1 + 1) % 2 leads back to the first.
    QAction* chosen = answering.at(at < 0 ? 0 : (at + 1) % answering.size());
    menu.setActiveAction(chosen);
    if (answering.size() == 1) {
        // Return makes the menu itself trigger the highlighted item, or open its submenu. The
        // event passes through this filter again, but it carries no text and so is not taken for a
        // letter.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&menu, &enter);
    }
    return true;
}

bool AccessKeys::messageBoxKey(QWidget& boxWidget, const QKeyEvent& key)
{
    auto& box = static_cast<QMessageBox&>(boxWidget);
    // The first button that answers, in the order the box lists them, is pressed even if another
    // shares its letter.
    for (QAbstractButton* button : box.buttons()) {
        const QChar letter = accessLetter(button->text());
        if (isShownAndEnabled(*button) && !letter.isNull() && answers(typedLetter(key), letter)) {
            button->animateClick();
            return true;
        }
    }
    return false;
}

} // namespace ui
