#include "platform/controls/DateBox.h"

#include "platform/controls/DateTimeTyping.h"
#include "platform/ui/TypedEntries.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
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

// --- What both boxes share -------------------------------------------------------------------

template <class Edit>
TypedDateTimeBox<Edit>::TypedDateTimeBox(QWidget* parent, bool isTime)
    : Edit(parent), typing_(new DateTimeTyping(*this, *this->lineEdit(),
                                               isTime ? DateTimeTyping::Kind::Time : DateTimeTyping::Kind::Date))
{
    // The value changes when a typed text is read, never while it is being typed.
    this->setKeyboardTracking(false);
}

template <class Edit>
bool TypedDateTimeBox<Edit>::isTyping() const
{
    return typing_->typing();
}

template <class Edit>
bool TypedDateTimeBox<Edit>::settleTyping()
{
    return typing_->settle();
}

template <class Edit>
bool TypedDateTimeBox<Edit>::event(QEvent* event)
{
    if (isShortcutOverride(event) && typing_->shortcutOverride(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    if (event->type() == ui::ReadTypedEntryEvent::eventType()) {
        auto* read = static_cast<ui::ReadTypedEntryEvent*>(event);
        if (!typing_->settle())
            read->refuse();
        read->accept();
        return true;
    }
    return Edit::event(event);
}

// The box's menu: Copy and Select All of the text shown, Paste typed as every paste is, and
// the steps of the value. The box takes its text only by typing, so the line's own edits that
// would change it behind the typing (Cut, Delete, Undo) are not offered.
template <class Edit>
void TypedDateTimeBox<Edit>::contextMenuEvent(QContextMenuEvent* event)
{
    QLineEdit& line = *this->lineEdit();
    QMenu menu(this);
    QAction* copy = menu.addAction(QCoreApplication::translate("QLineEdit", "&Copy"));
    copy->setObjectName(QStringLiteral("edit-copy"));
    QAction* paste = menu.addAction(QCoreApplication::translate("QLineEdit", "&Paste"));
    paste->setObjectName(QStringLiteral("edit-paste"));
    paste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty() && !line.isReadOnly());
    QAction* selectAll = menu.addAction(QCoreApplication::translate("QLineEdit", "Select All"));
    selectAll->setObjectName(QStringLiteral("select-all"));
    menu.addSeparator();
    const auto steps = this->stepEnabled();
    QAction* up = menu.addAction(QCoreApplication::translate("QAbstractSpinBox", "&Step up"));
    up->setEnabled(steps & QAbstractSpinBox::StepUpEnabled);
    QAction* down = menu.addAction(QCoreApplication::translate("QAbstractSpinBox", "&Step down"));
    down->setEnabled(steps & QAbstractSpinBox::StepDownEnabled);
    const QPointer<QAbstractSpinBox> that = this;
    const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                  : this->mapToGlobal(this->rect().center());
    const QAction* chosen = menu.exec(at);
    event->accept();
    if (!that || chosen == nullptr)
        return;
    if (chosen == copy)
        QGuiApplication::clipboard()->setText(line.hasSelectedText() ? line.selectedText() : line.text());
    else if (chosen == paste)
        typing_->paste(QGuiApplication::clipboard()->text());
    else if (chosen == selectAll)
        line.selectAll();
    else if (typing_->settle())
        this->stepBy(chosen == up ? 1 : -1);
}

template <class Edit>
void TypedDateTimeBox<Edit>::keyPressEvent(QKeyEvent* event)
{
    if (typing_->keyPress(*event))
        return;
    Edit::keyPressEvent(event);
}

template <class Edit>
void TypedDateTimeBox<Edit>::focusInEvent(QFocusEvent* event)
{
    Edit::focusInEvent(event);
    typing_->focusEntered(event->reason());
}

template <class Edit>
void TypedDateTimeBox<Edit>::focusOutEvent(QFocusEvent* event)
{
    typing_->focusLost(event->reason());
    Edit::focusOutEvent(event);
}

template <class Edit>
bool TypedDateTimeBox<Edit>::focusNextPrevChild(bool next)
{
    if (typing_->keepsFocusOnTab())
        return true;
    // One Tab stop: the parts are reached by typing or with the arrow keys, not by Tab.
    return QAbstractSpinBox::focusNextPrevChild(next);
}

template <class Edit>
QValidator::State TypedDateTimeBox<Edit>::validate(QString& input, int& pos) const
{
    if (typing_->typing())
        return QValidator::Intermediate;
    return Edit::validate(input, pos);
}

template <class Edit>
void TypedDateTimeBox<Edit>::fixup(QString& input) const
{
    if (!typing_->typing())
        Edit::fixup(input);
}

template class TypedDateTimeBox<QDateEdit>;
template class TypedDateTimeBox<QTimeEdit>;

// --- The date box ---------------------------------------------------------------------------

DateBox::DateBox(QWidget* parent) : TypedDateTimeBox<QDateEdit>(parent, false) {}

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
    // The calendar's keys are the box's own: it reads its text when they are pressed.
    if (isShortcutOverride(event) && calendarPopup() && opensTheCalendar(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return TypedDateTimeBox<QDateEdit>::event(event);
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    if (typing().takesKeptKey(*event))
        return;
    if (calendarPopup() && opensTheCalendar(*event)) {
        if (typing().settle())
            openCalendar(*this);
        return;
    }
    if (typingLocked_) {
        // Only the calendar and the keys that leave the box.
        if (event->text().isEmpty() || !event->text().front().isPrint())
            QDateEdit::keyPressEvent(event);
        return;
    }
    TypedDateTimeBox<QDateEdit>::keyPressEvent(event);
}

void DateBox::mousePressEvent(QMouseEvent* event)
{
    if (!typing().settle())
        return;
    QDateEdit::mousePressEvent(event);
}

// --- The time box ---------------------------------------------------------------------------

TimeBox::TimeBox(QWidget* parent) : TypedDateTimeBox<QTimeEdit>(parent, true) {}

} // namespace controls
