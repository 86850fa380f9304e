#pragma once

#include "platform/controls/ElidedLabel.h"
#include "platform/controls/Label.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

// The address book: the persons of the registry by name and, for the name chosen, the
// postal address, the e-mail address and the telephone numbers. The e-mail address opens a
// new message in the mail program, a telephone number the dialer (`frmphone`) with that
// number. It reads the person table and changes nothing; hidden persons are left out while
// the hidden-patients lock is closed.
class Frmaddress : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    Frmaddress();

    void onLoad() override;

    QListWidget* lstisim = nullptr;
    QLabel* Image1 = nullptr;
    QFrame* Picture1 = nullptr; // the detail panel, shown while a name is shown
    controls::ElidedLabel* lblisim = nullptr;
    QLabel* lbladres = nullptr;
    QLabel* lblmail = nullptr;
    QLabel* lbltelefon1 = nullptr;
    QLabel* lbltelefon2 = nullptr;
    QLabel* lblmobil = nullptr;
    QPushButton* butyardim = nullptr;
    QPushButton* buttamam = nullptr;

    // Lists the names of the registry in name order.
    void Listele();
    // Shows the chosen person in the detail panel; a name no longer on file changes nothing.
    void bilgiler();

    void lblmail_Click();
    void telefon_Click(QLabel* number);
    void butyardim_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
