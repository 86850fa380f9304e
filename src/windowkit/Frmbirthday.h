#pragma once

#include "platform/controls/ListView.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QPushButton;

// The birthday reminder's window: the persons whose birthday is near, by name and date of
// birth. Filled and shown by `dogumgunuhatirlat`; OK (also Enter and Esc) closes it.
class Frmbirthday : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    Frmbirthday();

    void onLoad() override;

    controls::ListView* ListBD = nullptr;
    QPushButton* ButTamam = nullptr;

protected:
    void reject() override;
};
