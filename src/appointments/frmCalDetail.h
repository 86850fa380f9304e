#pragma once

#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;
class ReminderContacts;

// The detail of a reminder, read only: the opener writes the reminder's id into `lblId`, which
// shows its subject, explanation and outcome and the person's contacts.
class frmCalDetail : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmCalDetail();

    ReminderContacts* contacts = nullptr;
    QTextEdit* RTB1 = nullptr;
    QPushButton* btnOK = nullptr;
    QLabel* lblId = nullptr;

    void alanlaritasi();
};

// Shows the outcome or the detail window of the reminder `id` modally over `owner`.
void openReminderOutcome(qint64 id, QWidget* owner);
void openReminderDetail(qint64 id, QWidget* owner);
