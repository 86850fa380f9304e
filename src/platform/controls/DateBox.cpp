#include "platform/controls/DateBox.h"

#include "platform/controls/DateTimeTyping.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace controls {
namespace {

// Alt+Down, Alt+Up and F4 are the keys that open a list: on a date box with a calendar they
// open the calendar, as a click on its arrow does, and never step the month.
bool opensTheCalendar(const QKeyEvent& key)
{
    const bool alt = key.modifiers() & Qt::AltModifier;
    return (alt && (key.key() == Qt::Key_Down || key.key() == Qt::Key_Up)) ||
           (key.key() == Qt::Key_F4 && key.modifiers() == Qt::NoModifier);
}

void openCalendar(QDateEdit& box)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = true;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    const QPointF arrow =
        box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &box).center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, box.mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &press);
}

bool isShortcutOverride(QEvent* event)
{
    return event->type() == QEvent::ShortcutOverride;
}

} // namespace

// --- The date box ---------------------------------------------------------------------------

DateBox::DateBox(QWidget* parent)
    : QDateEdit(parent), typing_(new DateTimeTyping(*this, *lineEdit(), DateTimeTyping::Kind::Date))
{
    // The value changes when a typed text is read, never while it is being typed.
    setKeyboardTracking(false);
}

bool DateBox::isTyping() const
{
    return typing_->typing();
}

bool DateBox::settleTyping()
{
    return typing_->settle();
}

void DateBox::setTypingLocked(bool locked)
{
    typingLocked_ = locked;
    lineEdit()->setReadOnly(locked);
    // A box that takes no typing is drawn on the ground of a read-only box.
    QPalette ground = palette();
    ground.setColor(QPalette::Base, locked ? QApplication::palette().color(QPalette::Window)
                                           : QApplication::palette().color(QPalette::Base));
    setPalette(ground);
}

bool DateBox::event(QEvent* event)
{
    if (isShortcutOverride(event) && typing_->shortcutOverride(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QDateEdit::event(event);
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    if (calendarPopup() && opensTheCalendar(*event)) {
        if (typing_->settle())
            openCalendar(*this);
        return;
    }
    if (typingLocked_) {
        // Only the calendar and the keys that leave the box.
        if (event->text().isEmpty() || !event->text().front().isPrint())
            QDateEdit::keyPressEvent(event);
        return;
    }
    if (typing_->keyPress(*event))
        return;
    QDateEdit::keyPressEvent(event);
}

void DateBox::mousePressEvent(QMouseEvent* event)
{
    if (!typing_->settle())
        return;
    QDateEdit::mousePressEvent(event);
}

void DateBox::focusInEvent(QFocusEvent* event)
{
    QDateEdit::focusInEvent(event);
    typing_->focusEntered(event->reason());
}

void DateBox::focusOutEvent(QFocusEvent* event)
{
    typing_->focusLost(event->reason());
    QDateEdit::focusOutEvent(event);
}

bool DateBox::focusNextPrevChild(bool next)
{
    if (typing_->keepsFocusOnTab(next))
        return true;
    // One Tab stop: the parts are reached by typing or with the arrow keys, not by Tab.
    return QAbstractSpinBox::focusNextPrevChild(next);
}

QValidator::State DateBox::validate(QString& input, int& pos) const
{
    if (typing_->typing())
        return QValidator::Intermediate;
    return QDateEdit::validate(input, pos);
}

void DateBox::fixup(QString& input) const
{
    if (!typing_->typing())
        QDateEdit::fixup(input);
}

// --- The time box ---------------------------------------------------------------------------

TimeBox::TimeBox(QWidget* parent)
    : QTimeEdit(parent), typing_(new DateTimeTyping(*this, *lineEdit(), DateTimeTyping::Kind::Time))
{
    setKeyboardTracking(false);
}

bool TimeBox::isTyping() const
{
    return typing_->typing();
}

bool TimeBox::settleTyping()
{
    return typing_->settle();
}

bool TimeBox::event(QEvent* event)
{
    if (isShortcutOverride(event) && typing_->shortcutOverride(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QTimeEdit::event(event);
}

void TimeBox::keyPressEvent(QKeyEvent* event)
{
    if (typing_->keyPress(*event))
        return;
    QTimeEdit::keyPressEvent(event);
}

void TimeBox::focusInEvent(QFocusEvent* event)
{
    QTimeEdit::focusInEvent(event);
    typing_->focusEntered(event->reason());
}

void TimeBox::focusOutEvent(QFocusEvent* event)
{
    typing_->focusLost(event->reason());
    QTimeEdit::focusOutEvent(event);
}

bool TimeBox::focusNextPrevChild(bool next)
{
    if (typing_->keepsFocusOnTab(next))
        return true;
    return QAbstractSpinBox::focusNextPrevChild(next);
}

QValidator::State TimeBox::validate(QString& input, int& pos) const
{
    if (typing_->typing())
        return QValidator::Intermediate;
    return QTimeEdit::validate(input, pos);
}

void TimeBox::fixup(QString& input) const
{
    if (!typing_->typing())
        QTimeEdit::fixup(input);
}

} // namespace controls
