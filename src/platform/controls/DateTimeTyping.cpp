#include "platform/controls/DateTimeTyping.h"

#include "platform/clock/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/Windows.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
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

// The longest pasted text shown as typed: enough for any date or time with blanks around it.
constexpr qsizetype longestPaste = 40;

// A key pressed alone that only changes what the next key types (Shift for "/" and ":", AltGr)
// or that the window keeps for itself (Ctrl, Alt, Meta before their letter).
bool isModifierAlone(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

// A key with Ctrl, Alt or Meta: a command of the window, unless Ctrl and Alt together type a
// character (AltGr as some keyboards report it).
bool hasCommandModifier(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    const bool altGr = (modifiers & Qt::ControlModifier) && (modifiers & Qt::AltModifier) &&
                       key.text().size() == 1 && key.text().front().isPrint();
    return !altGr && (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool isPasteKey(const QKeyEvent& key)
{
    return key.matches(QKeySequence::Paste);
}

// A pasted text as the user would have typed it: its first line, without the blanks around it.
QString pastedText(const QString& clipboard)
{
    return clipboard.section(u'\n', 0, 0).trimmed().left(longestPaste);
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

namespace {

// The middle button's paste of the selection (where the desktop has one) into the box's line:
// typed as every paste is, never inserted into the shown value behind the typing's back.
class MiddleButtonPaste : public QObject {
public:
    MiddleButtonPaste(QLineEdit& line, DateTimeTyping& typing) : QObject(&line), typing_(typing)
    {
        line.installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease &&
            event->type() != QEvent::MouseButtonDblClick)
            return false;
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton)
            return false;
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (event->type() == QEvent::MouseButtonRelease && clipboard->supportsSelection())
            typing_.paste(clipboard->text(QClipboard::Selection));
        return true;
    }

    DateTimeTyping& typing_;
};

} // namespace

DateTimeTyping::DateTimeTyping(QDateTimeEdit& box, QLineEdit& line, Kind kind)
    : QObject(&box), box_(box), line_(line), kind_(kind)
{
    new MiddleButtonPaste(line, *this);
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

// The text the user typed is selected (after a refusal, for retyping): what is typed next
// replaces it.
bool DateTimeTyping::wholeTextSelected() const
{
    return !typed_.isEmpty() && line_.hasSelectedText() && line_.selectedText() == line_.text();
}

// The date the typed text means: a whole date, or a day and month with their separator alone
// ("15.11", "11/15"), which are that day of the current year. The year comes last in the forms
// of the regional settings and in every dotted date.
std::optional<QDate> DateTimeTyping::dateMeant() const
{
    if (const std::optional<QDate> day = basic::parseTypedDay(typed_))
        return day;
    static const QRegularExpression dayAndMonth(QStringLiteral("^\\s*\\d{1,2}([./ -])\\d{1,2}\\s*$"));
    const QRegularExpressionMatch match = dayAndMonth.match(typed_);
    if (!match.hasMatch())
        return std::nullopt;
    const QString pattern = basic::regionalSettings().shortDatePattern;
    const bool yearLast =
        match.captured(1) == QLatin1String(".") ||
        (pattern.indexOf(u'y') > pattern.indexOf(u'd') && pattern.indexOf(u'y') > pattern.indexOf(u'M'));
    if (!yearLast)
        return std::nullopt;
    return basic::parseTypedDay(typed_.trimmed() + match.captured(1) + QString::number(basic::Date().year()));
}

// Characters typed or pasted: they replace the box's value or a refused text, selected, and
// are added to a text being typed; a text past the longest a box takes is not typed on.
void DateTimeTyping::typeOn(const QString& text, qsizetype longest)
{
    const QString next = typing_ && !wholeTextSelected() ? typed_ + text : text;
    if (next.size() <= longest)
        begin(next);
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
    // The message took the focus while it was open; the text refused is in front of the user,
    // selected for retyping.
    if (typing_) {
        box_.setFocus(Qt::OtherFocusReason);
        show();
        line_.selectAll();
    }
}

bool DateTimeTyping::settle()
{
    if (!typing_)
        return true;
    bool read = false;
    if (kind_ == Kind::Date) {
        const std::optional<QDate> day = dateMeant();
        // A date the box cannot hold (a year 1025) is refused, never moved to its first day.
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
    refuse();
    return false;
}

void DateTimeTyping::paste(const QString& text)
{
    // A box locked to typing takes no paste either.
    if (line_.isReadOnly())
        return;
    const QString pasted = pastedText(text);
    if (!pasted.isEmpty())
        typeOn(pasted, longestPaste);
}

bool DateTimeTyping::takesKeptKey(QKeyEvent& key)
{
    if (!std::exchange(keepNextKey_, false) || isTabKey(key))
        return false;
    key.accept();
    return true;
}

bool DateTimeTyping::keyPress(QKeyEvent& key)
{
    if (takesKeptKey(key))
        return true;
    if (isModifierAlone(key)) {
        key.accept(); // the next key says what is typed
        return true;
    }
    if (isPasteKey(key)) {
        paste(QGuiApplication::clipboard()->text());
        key.accept();
        return true;
    }
    if (hasCommandModifier(key))
        return false;
    const QString text = key.text();
    if (text.size() == 1 && isTypingCharacter(text.front())) {
        typeOn(text, kind_ == Kind::Date ? longestDate : longestTime);
        key.accept();
        return true;
    }
    if (key.key() == Qt::Key_Backspace) {
        if (!typing_)
            begin(line_.text().chopped(qMin<qsizetype>(1, line_.text().size())));
        else if (wholeTextSelected())
            begin(QString());
        else
            begin(typed_.chopped(qMin<qsizetype>(1, typed_.size())));
        key.accept();
        return true;
    }
    if (typing_ &&
        (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Return)) {
        // Read, the key goes on to the window (its default button, its Esc); refused, it
        // presses nothing.
        if (settle())
            key.ignore();
        else
            key.accept();
        return true;
    }
    if (typing_ && (key.key() == Qt::Key_Left || key.key() == Qt::Key_Right || key.key() == Qt::Key_Home ||
                    key.key() == Qt::Key_End || key.key() == Qt::Key_Delete)) {
        show(); // the text is typed on at its end
        key.accept();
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
    // A modifier alone is no command: the text is read on the key it modifies.
    if (isModifierAlone(key))
        return false;
    // The box pastes in every state; no command of the window takes the paste keys.
    if (isPasteKey(key))
        return true;
    if (!typing_)
        return false;
    const QString text = key.text();
    if (!hasCommandModifier(key)) {
        // Keys the box reads its text on as they are pressed (Enter and Esc, which then go on
        // to the window or press nothing), and the characters and keys that edit the text (a
        // letter, which changes nothing, included).
        if ((!text.isEmpty() && text.front().isPrint()) || key.key() == Qt::Key_Backspace ||
            key.key() == Qt::Key_Enter || key.key() == Qt::Key_Return || key.key() == Qt::Key_Escape)
            return true;
        if (isTabKey(key))
            return false;
    }
    if (settle())
        return false;
    keepNextKey_ = true;
    return true;
}

bool DateTimeTyping::keepsFocusOnTab()
{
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
    // The window registry reads the text before its windows unload (platform/ui/TypedEntries.h);
    // a window outside it is kept open by a refused text here.
    if (event->type() == QEvent::Close && watched == watchedWindow_ &&
        !ui::Windows::instance().isLoaded(watchedWindow_)) {
        if (settle())
            return false;
        event->ignore();
        return true;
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
