#pragma once

#include <QObject>

class QLabel;
class QWidget;

// The contact panel of a reminder's windows: the person's name, and the telephone numbers
// and e-mail address of the person's card as links. A number opens the dialer with that
// number, the address a new message in the user's mail program.
class ReminderContacts : public QObject {
    Q_OBJECT

public:
    // Places the panel `Picture1` (5055 x 1095 twips) at `left`, `top` of the window with its
    // five labels, each sized to its text.
    ReminderContacts(QWidget* window, int left, int top);

    // Shows the person's name and, from the person's card, each number and the address that
    // is not empty; without a card of that name no contact shows.
    void showPerson(const QString& name);

    QWidget* Picture1 = nullptr;
    QLabel* lblName = nullptr;
    QLabel* lbltelefon1 = nullptr;
    QLabel* lbltelefon2 = nullptr;
    QLabel* lblmobil = nullptr;
    QLabel* lblmail = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};
