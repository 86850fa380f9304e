#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QDateTimeEdit;
class QKeyEvent;
class QLineEdit;

// How the program's date and time boxes (controls::DateBox, controls::TimeBox) take what the
// user types. A digit or a separator starts a text of its own that replaces what the box
// showed; the box shows that text as typed (Backspace takes back its last character) and
// reads it, with the one reader of typed dates or times, when the user leaves it: by Tab,
// Shift+Tab, Enter, a click elsewhere, a command key (F3, Ctrl+S), the arrow keys that step a
// part, or the window's closing. A text that reads is the box's value, shown in the box's
// form; one that does not is refused with the program's message and the focus stays in the
// box with the text, so nothing is stored that the box did not show. Esc and the window's
// closing drop a text that does not read. Tab after the first parts alone (the hours "14", the
// day "15") adds the separator and waits for the next part in the box, so "14", Tab, "30" is
// 14:30; Tab in a box with nothing typed leaves it.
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
    // A key the window would take as a command while a text is typed: the text is read first;
    // true when the box keeps the key (the text was refused, or the key edits the text).
    bool shortcutOverride(QKeyEvent& key);
    // Tab or Shift+Tab: true when the box keeps the focus (a part added, or a text refused).
    bool keepsFocusOnTab(bool next);
    // The box lost the focus to another control; a refused text brings the focus back.
    void focusLost(Qt::FocusReason reason);
    // Entering the box puts the user at its first part.
    void focusEntered(Qt::FocusReason reason);
    // Reads the typed text; true when it was read or nothing was typed. A refusal shows the
    // program's message and keeps the box focused; `quietly` drops the text instead.
    bool settle(bool quietly = false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isTypingCharacter(QChar c) const;
    bool isSeparator(QChar c) const;
    int partCount() const;
    QChar separatorOfForm() const;
    bool endsAfterAFirstPart() const;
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
