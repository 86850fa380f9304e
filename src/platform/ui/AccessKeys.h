#pragma once

#include <QChar>
#include <QObject>
#include <QString>

class QKeyEvent;
class QWidget;

// Access keys (the underlined letter of a menu, button or caption) under the Turkish case rules,
// watched once for the whole application. Qt matches an access key by upper-casing the letter
// typed and the caption's letter without regard to the language: the Turkish keyboard's "i" is
// taken for "I", so "&İptal" answers neither Alt+i nor Alt+İ, and "&ileri" answers Alt+ı. Where
// the letter typed is one of i, ı, İ and I, the watcher finds the control itself:
// - Alt and the letter, in any window: the button it names is pressed, the box a caption names
//   takes the focus, the menu of the menu bar opens (several of one letter: the focus goes to
//   the next of them, as Qt does);
// - the letter alone, in an open menu (its item is chosen) and in a message box (its button is
//   pressed).
// Where no access key answers the letter under the Turkish rules, Qt matches it as before, so
// Alt+i still reaches "&Insert" on a keyboard without Turkish letters.
namespace ui {

class AccessKeys : public QObject {
    Q_OBJECT
public:
    static void install();

    // The letter of a caption's access key ("&İptal" gives İ; "&&" is an ampersand shown), or a
    // null character when it has none.
    static QChar accessLetter(const QString& caption);

    // Whether the letter typed answers an access key's letter: the two are one letter under the
    // Turkish case rules (i with İ, ı with I).
    static bool answers(QChar typed, QChar letter);

    // Whether the Turkish rules decide for this letter (one of i, ı, İ, I).
    static bool isDottedOrDotlessI(QChar letter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AccessKeys() = default;
    bool altKey(QWidget& target, const QKeyEvent& key);
    bool menuKey(QWidget& menu, const QKeyEvent& key);
    bool messageBoxKey(QWidget& box, const QKeyEvent& key);

    // The key press that follows a shortcut override this watcher answered, which no control
    // is to take as typing.
    struct Answered {
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    Answered answered_;
    bool swallowNext_ = false;
};

} // namespace ui
