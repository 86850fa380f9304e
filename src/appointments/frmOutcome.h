#pragma once

#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class ReminderContacts;

// The outcome of a call: the opener writes the reminder's id into `lblId`, which shows its
// subject and explanation, its stored outcome and the person's contacts. "Tamam" stores the
// outcome as typed (an empty one makes the reminder not called again) and closes; "İptal" and
// the close box store nothing.
class frmOutcome : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmOutcome();

    ReminderContacts* contacts = nullptr;
    QTextEdit* RTB1 = nullptr;
    QLabel* lblOutCome = nullptr;
    QLineEdit* txtOutCome = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnOK = nullptr;
    QLabel* lblId = nullptr;

    void alanlaritasi();
    void kayit();
};
