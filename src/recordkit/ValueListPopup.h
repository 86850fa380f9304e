#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class QAction;
class QLineEdit;
class QListWidget;
class QMenu;

// Pop-up lists of ready-made phrases for a record window's text box. The phrases are rows of
// `Corvane Center` written "#", a three-letter tag and the phrase. When the box gets the
// focus its list pops up beside it with the phrases the box holds chosen; when the list
// loses the focus the box's text is rebuilt from the choice.
//
// The choice rules:
//  - a phrase is chosen when the box holds it as a whole item: for a list of several choices
//    an item is a part of the text between ", " separators ("typical" is not chosen by
//    "atypical"), for a list of one choice the whole text;
//  - leaving the list without changing the choice (by Tab, a click elsewhere) leaves the
//    box's text as it was, free text included;
//  - a changed choice writes the chosen phrases in list order joined by ", " (one choice:
//    the phrase), after the items of the old text that are no phrase of the list, so free
//    text is never erased;
//  - Escape closes the list without a change and leaves the box for typing.
//
// Several boxes may share one list: the list serves the box that opened it until it closes,
// and only that box's text is rebuilt. A list of one choice may open with a blank first
// item, chosen while the box holds free text; choosing it empties the box.
namespace recordkit {

enum class ValueChoice { One, Several };

// The phrases of the value list of a tag, in the table's key order. A row whose tag differs
// in letter case is not one of them; with `skipBlank` neither is a row with only blanks after
// its tag.
QStringList valueListPhrases(const QString& tag, bool skipBlank);

// The items the box's text holds.
QStringList heldItems(const QString& boxText, ValueChoice choice);
// For each phrase whether it is chosen for the box's text. In a list of one choice that
// offers a blank phrase, the blank one is chosen for a text that is none of the phrases.
std::vector<bool> chosenPhrases(const QStringList& phrases, const QString& boxText, ValueChoice choice);
// The box's text after a changed choice.
QString textAfterChoice(const QStringList& phrases, const std::vector<bool>& chosen, const QString& boxText,
                        ValueChoice choice);

class ValueListPopup : public QObject {
    Q_OBJECT

public:
    // Where the list pops up: under the box (its left 500 twips further in), over it, or
    // under it with the box's left edge.
    enum class Place { Below, Over, Under };

    ValueListPopup(QLineEdit* box, QListWidget* list, const QString& tag, ValueChoice choice, Place place,
                   QAction* editItem, bool blankFirst = false);

    // The list pops up for the box: filled, the box's phrases chosen, placed and focused.
    void open();
    // The list closes: hidden, the box's text rebuilt when the choice changed.
    void close();
    // Whether the list is shown for this box.
    bool isOpen() const;
    // The value-list editor for this list's tag, shown modally with the phrases the list
    // offered. The list is filled from the table afresh the next time it opens.
    void editValues();
    const QString& tag() const { return tag_; }
    QListWidget* list() const { return list_; }
    QLineEdit* box() const { return box_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<bool> currentChoice() const;
    // Whether the list now serves this box (a shared list serves one box at a time).
    bool serving() const;
    void takeClickedPhrase();
    // Closes the list and gives the focus to the control after the box, or before it.
    void moveOn(bool forward);

    QLineEdit* box_;
    QListWidget* list_;
    QString tag_;
    ValueChoice choice_;
    Place place_;
    QAction* editItem_;
    bool blankFirst_;
    QStringList phrases_;
    std::vector<bool> openedWith_;
    bool typing_ = false;
};

} // namespace recordkit
