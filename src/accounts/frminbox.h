#pragma once

#include "platform/ui/WindowEvents.h"

#include <QDialog>
#include <QList>
#include <utility>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The layout designer's input box: a prompt, a text field (a length with its unit "mm") or a
// list to choose from. OK hands the text field back in `girilendeger`; Cancel or closing the
// box leaves it empty. A length that is no number is refused at OK in the number reader's
// words, the box left open with what was typed; an empty field is no refusal (it changes
// nothing).
class frminbox : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frminbox();

    void onLoad() override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* buttamam = nullptr;
    QPushButton* butiptal = nullptr;
    // The text field asks for a length (set by askLayoutValue), so OK takes numbers only.
    bool asksLength = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Asks for a length through the input box over `owner` (the unit "mm" beside the field) and
// returns `girilendeger`.
QString askLayoutValue(QWidget& owner, const QString& caption, const QString& prompt, const QString& value);
// Offers the choices (text and item identity) in the box's list; returns `girilendeger`, the
// identity of the entry chosen.
QString chooseLayoutItem(QWidget& owner, const QString& caption, const QString& prompt,
                         const QList<std::pair<QString, int>>& choices);
