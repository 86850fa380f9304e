#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class QDateTimeEdit;
class QKeyEvent;
class QLineEdit;

// How the program's date and time boxes (controls::DateBox, controls::TimeBox) take what the
// user types: one key table for every key in every state of the box.
//
// The states: nothing typed (the box shows its value), a text being typed (a first part "15"
// or "14", two parts "15.11", a whole text "15.11.2025"), and a text refused (shown selected,
// with the program's message given).
//
// The keys, in every state:
//  - a digit or a separator: starts a text of its own that replaces what the box shows (its
//    value, or the refused text, which is selected), else is added to the text being typed;
//  - a modifier alone (Shift, Ctrl, Alt, AltGr, Meta, Caps Lock): nothing. The text is not read
//    on it, so "/" (Shift+7) and ":" (Shift+.) are typed on as any separator;
//  - a letter or any other character: nothing; it never changes the value;
//  - Backspace: takes back the last character typed; on the box's value, starts a text of that
//    value less its last character; on a refused text, selected, clears it;
//  - a paste by any path (Ctrl+V, Shift+Insert, the context menu's Paste, the middle button's
//    paste of the selection): the pasted text, trimmed, is typed: it replaces what the box
//    shows or the refused text, else is added to the text being typed; it is read as a typed
//    text is, so a pasted text that is no date is refused when the box is left;
//  - the arrow keys and Page Up and Down: step the value's part; a text typed is read first;
//  - Alt+Down, Alt+Up, F4 (a date box with a calendar): open the calendar; a text typed is read
//    first, and a refused one opens nothing.
//
// The ways out: Tab, Shift+Tab, Enter, a click elsewhere (a button that takes no focus, a
// menu, the toolbar), a command key of the window (F3, Ctrl+S), Esc, the close box and the
// window unloaded by the program (platform/ui/TypedEntries.h). With nothing typed each goes on
// as it would. With a text typed, the text is read first, with the one reader of typed dates
// or times:
//  - a text that reads is the box's value, shown in the box's form, and the way out goes on
//    (Tab moves on, Enter reaches the window's default button, the click and the command act,
//    Esc and the close go on to the window's save question, which sees the value typed);
//  - a text that does not read is refused: the program's message, the focus and the text stay
//    in the box (selected for retyping), and the way out does nothing more (Tab stays, Enter
//    presses no button, the click and the command do nothing, Esc and the close keep the
//    window open). Nothing is stored that the box did not show.
//  - the first parts alone, left by any way out: a day and month with their separator ("15.11",
//    "11/15") are that day of the current year; hours alone ("9", "14") are the full hour.
//    Every other part alone (a day or a month alone, a text ending in a separator) is refused.
namespace controls {

// What the program shows when a typed text is no date or no time: its own message, set once
// at start-up (the platform knows no language). Without one the box only keeps the focus.
using TypedEntryRefusal = std::function<void(QWidget& box, bool isTime)>;
void setTypedEntryRefusal(TypedEntryRefusal refusal);

class DateTimeTyping : public QObject {
public:
    enum class Kind { Date, Time };
    DateTimeTyping(QDateTimeEdit& box, QLineEdit& line, Kind kind);

    bool typing() const { return typing_; }
    // The box's key handling while it takes typed text; true when the key was handled here.
    bool keyPress(QKeyEvent& key);
    // The key press that follows a shortcut override this kept after refusing the text: true
    // (and the key taken) when the press is that key.
    bool takesKeptKey(QKeyEvent& key);
    // A key the window would take as a command while a text is typed: the text is read first;
    // true when the box keeps the key (the text was refused, or the key edits the text).
    bool shortcutOverride(QKeyEvent& key);
    // Tab or Shift+Tab: true when the box keeps the focus (the text refused).
    bool keepsFocusOnTab();
    // The box lost the focus to another control; a refused text brings the focus back.
    void focusLost(Qt::FocusReason reason);
    // Entering the box puts the user at its first part.
    void focusEntered(Qt::FocusReason reason);
    // Reads the typed text; true when it was read or nothing was typed. A refusal shows the
    // program's message and keeps the box focused with the text.
    bool settle();
    // A pasted text, typed as its characters would be.
    void paste(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isTypingCharacter(QChar c) const;
    bool isSeparator(QChar c) const;
    bool wholeTextSelected() const;
    std::optional<QDate> dateMeant() const;
    void typeOn(const QString& text, qsizetype longest);
    void show();
    void begin(const QString& text);
    void finish();
    void refuse();

    QDateTimeEdit& box_;
    QLineEdit& line_;
    Kind kind_;
    bool typing_ = false;
    bool refusedPress_ = false;
    bool keepNextKey_ = false;
    QString typed_;
    QPointer<QWidget> watchedWindow_;
};

} // namespace controls
