#pragma once

#include "platform/controls/ListView.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QPushButton;

// The appointment reminder's window: the open appointments of one day, by name, time and
// note. Filled and shown by `acilisrandevulari` and `kapanisrandevulari`. Its button
// `butesransil` deletes every appointment dated before today; OK (also Enter and Esc) closes it.
class Frmaprec : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    Frmaprec();

    void onLoad() override;

    controls::ListView* ListBD = nullptr;
    QPushButton* butesransil = nullptr;
    QPushButton* ButTamam = nullptr;

    // Deletes the appointments of every person dated before today, whether the person came or
    // not, without asking; the rows already listed stay. The button is hidden afterwards.
    void butesransil_Click();

protected:
    void reject() override;
};
