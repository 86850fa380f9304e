#include "platform/controls/DateTimeTyping.h"

#include "platform/runtime/DateText.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <utility>

namespace controls {
namespace {

TypedEntryRefusal& refusalShown()
{
    static TypedEntryRefusal refusal;
    return refusal;
}

// The longest text a box takes: a date with a four-digit year and two separators, a time
// with seconds.
constexpr qsizetype longestDate = 10;
constexpr qsizetype longestTime = 8;

bool hasCommandModifier(const QKeyEvent& key)
{
    return key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

bool isTabKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

} // namespace

void setTypedEntryRefusal(TypedEntryRefusal refusal)
{
    refusalShown() = std::move(refusal);
}

DateTimeTyping::DateTimeTyping(QDateTimeEdit& box, QLineEdit& line, Kind kind)
    : QObject(&box), box_(box), line_(line), kind_(kind)
{
}

bool DateTimeTyping::isSeparator(QChar c) const
{
    if (kind_ == Kind::Time)
        return c == u':' || c == u'.';
    return c == u'.' || c == u'/' || c == u'-' || c == u' ';
}

bool DateTimeTyping::isTypingCharacter(QChar c) const
{
    return (c >= u'0' && c <= u'9') || isSeparator(c);
}

int DateTimeTyping::partCount() const
{
    if (kind_ == Kind::Date)
        return 3;
    return box_.displayFormat().contains(u's') ? 3 : 2;
}

// The separator the box's own form writes between its parts.
QChar DateTimeTyping::separatorOfForm() const
{
    if (kind_ == Kind::Time)
        return u':';
    for (const QChar c : box_.displayFormat())
        if (isSeparator(c))
            return c;
    return u'.';
}

// The text is a first part or parts alone, each after the first written with its separator,
// and ends in a digit ("14", "15", "15.11"): Tab adds the next separator. Digits alone
// longer than a part are a whole date or time.
bool DateTimeTyping::endsAfterAFirstPart() const
{
    if (typed_.isEmpty() || !typed_.back().isDigit())
        return false;
    int separators = 0;
    qsizetype partLength = 0;
    for (const QChar c : typed_) {
        if (isSeparator(c)) {
            ++separators;
            partLength = 0;
        } else {
            ++partLength;
        }
    }
    return separators < partCount() - 1 && partLength <= 2;
}

void DateTimeTyping::show()
{
    // The box's own reading of its text waits until the text is settled.
    const QSignalBlocker blocker(&line_);
    line_.setText(typed_);
    line_.setCursorPosition(int(typed_.size()));
    line_.update();
}

void DateTimeTyping::begin(const QString& text)
{
    typed_ = text;
    if (!typing_) {
        typing_ = true;
        // A click elsewhere or the window's closing reads the text first.
        qApp->installEventFilter(this);
        watchedWindow_ = box_.window();
    }
    show();
}

void DateTimeTyping::finish()
{
    typing_ = false;
    typed_.clear();
    qApp->removeEventFilter(this);
}

void DateTimeTyping::refuse()
{
    if (!box_.hasFocus())
        box_.setFocus(Qt::OtherFocusReason);
    if (refusalShown())
        refusalShown()(box_, kind_ == Kind::Time);
    else
        QApplication::beep();
    // The message took the focus while it was open; the text refused is in front of the user.
    if (typing_) {
        box_.setFocus(Qt::OtherFocusReason);
        show();
        line_.selectAll();
    }
}

bool DateTimeTyping::settle(bool quietly)
{
    if (!typing_)
        return true;
    bool read = false;
    if (kind_ == Kind::Date) {
        const std::optional<QDate> day = basic::parseTypedDay(typed_);
        read = day && *day >= box_.minimumDate() && *day <= box_.maximumDate();
        if (read) {
            finish();
            box_.setDate(*day);
        }
    } else {
        const std::optional<QTime> time = basic::parseTypedTime(typed_);
        read = time && *time >= box_.minimumTime() && *time <= box_.maximumTime();
        if (read) {
            finish();
            box_.setTime(*time);
        }
    }
    if (read)
        return true;
    if (quietly) {
        finish();
        box_.setDateTime(box_.dateTime()); // the value it has, in its own form again
        return true;
    }
    refuse();
    return false;
}

bool DateTimeTyping::keyPress(QKeyEvent& key)
{
    if (std::exchange(keepNextKey_, false) && !isTabKey(key)) {
        key.accept();
        return true;
    }
    if (hasCommandModifier(key))
        return false;
    const QString text = key.text();
    if (text.size() == 1 && isTypingCharacter(text.front())) {
        const QString next = typing_ ? typed_ + text : text;
        if (next.size() <= (kind_ == Kind::Date ? longestDate : longestTime))
            begin(next);
        key.accept();
        return true;
    }
    if (key.key() == Qt::Key_Backspace) {
        // Typed on from what the box shows, less its last character.
        const QString from = typing_ ? typed_ : line_.text();
        begin(from.chopped(qMin<qsizetype>(1, from.size())));
        key.accept();
        return true;
    }
    if (key.key() == Qt::Key_Escape && typing_) {
        settle(true);
        key.ignore(); // the window's Esc goes on
        return true;
    }
    if (typing_ && (key.key() == Qt::Key_Enter || key.key() == Qt::Key_Return)) {
        if (!settle()) {
            key.accept();
            return true;
        }
        key.ignore(); // the window's default button
        return true;
    }
    if (typing_ && (key.key() == Qt::Key_Left || key.key() == Qt::Key_Right || key.key() == Qt::Key_Home ||
                    key.key() == Qt::Key_End || key.key() == Qt::Key_Delete)) {
        key.accept(); // the text is typed on at its end
        return true;
    }
    // No other character is part of a date or a time: a letter typed never changes the value.
    if (!text.isEmpty() && text.front().isPrint()) {
        key.accept();
        return true;
    }
    // The keys that step a part (arrows, Page Up and Down) step the value typed.
    if (typing_ && !isTabKey(key) && !settle()) {
        key.accept();
        return true;
    }
    return false;
}

bool DateTimeTyping::shortcutOverride(QKeyEvent& key)
{
    if (!typing_)
        return false;
    const QString text = key.text();
    if (!hasCommandModifier(key)) {
        if ((text.size() == 1 && isTypingCharacter(text.front())) || key.key() == Qt::Key_Backspace)
            return true;
        if (isTabKey(key))
            return false;
        if (key.key() == Qt::Key_Escape) {
            settle(true);
            return false;
        }
    }
    if (settle())
        return false;
    keepNextKey_ = true;
    return true;
}

bool DateTimeTyping::keepsFocusOnTab(bool next)
{
    if (!typing_)
        return false;
    if (next && endsAfterAFirstPart()) {
        QChar separator = separatorOfForm();
        for (const QChar c : typed_)
            if (isSeparator(c))
                separator = c; // the separator the user writes
        begin(typed_ + separator);
        return true;
    }
    return !settle();
}

void DateTimeTyping::focusLost(Qt::FocusReason reason)
{
    // A list, a menu or another window opened over the box leaves the text as it is.
    if (!typing_ || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    if (!settle())
        refusedPress_ = reason == Qt::MouseFocusReason;
}

void DateTimeTyping::focusEntered(Qt::FocusReason reason)
{
    if (typing_ || box_.sectionCount() == 0)
        return;
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::OtherFocusReason ||
        reason == Qt::ShortcutFocusReason) {
        box_.setCurrentSectionIndex(0);
        box_.setSelectedSection(box_.sectionAt(0));
    }
}

bool DateTimeTyping::eventFilter(QObject* watched, QEvent* event)
{
    if (!typing_)
        return false;
    if (event->type() == QEvent::Close && watched == watchedWindow_) {
        settle(true);
        return false;
    }
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (target == nullptr || target == &box_ || box_.isAncestorOf(target))
        return false;
    // The calendar of the box is its own.
    if (target->window() != box_.window() && target->window()->windowType() == Qt::Popup)
        return false;
    if (std::exchange(refusedPress_, false))
        return true;
    return !settle();
}

} // namespace controls
