#pragma once

#include <QObject>
#include <QString>

class QComboBox;

// Completion of a typed beginning from a combo box's own list, as the windows' typed
// combo boxes do it after every key released:
//  - keys that never complete: Delete, every key with a code below 32 (Backspace, Tab,
//    Enter, Escape, Shift, Ctrl, Alt...) and the four arrows; every other key goes on,
//    Space, Home, End, Page Up/Down, Insert and the function keys included;
//  - with n the length of the box's text, the first item whose first n characters equal
//    the text, both upper-cased and without leading and trailing blanks, completes it: the
//    typed characters stay as typed, the rest of the item is appended and selected, so the
//    next key typed replaces it.
// Letter case is folded the same way on both sides; the Turkish dotted and dotless i (i, ı,
// I, İ) count as one letter, so "i" finds "İstanbul" and "Isparta", and "tim" finds
// "Times New Roman" whatever the keyboard.
namespace controls {

class ComboTypeAhead : public QObject {
    Q_OBJECT

public:
    // Attaches to a combo box (and becomes its child), which becomes editable: a box that
    // takes typed text. Qt's own inline completer is removed; it would complete differently.
    explicit ComboTypeAhead(QComboBox* combo);

    // One completion step for a released key with the given virtual-key code. Returns
    // whether the text was completed.
    static bool complete(QComboBox* combo, int keyCode);

    // Whether a released key with the given virtual-key code completes (see above); the
    // boxes that complete from a list of their own follow the same keys.
    static bool keyCompletes(int keyCode);

    // The form in which texts are compared: upper case, dotted and dotless i folded
    // together, blanks at both ends removed.
    static QString comparable(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* combo_;
};

} // namespace controls
