#pragma once

#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QLabel;
class QPushButton;
namespace controls {
class Grid;
}

// The reminders of one person, the person's name handed in through `lblName`: every day's,
// the newest day first, the called ones in the workspace colour. A double-click on a reminder
// shows its detail.
class frmRemFind : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmRemFind();

    void onLoad() override;

    QLabel* lblName = nullptr;
    controls::Grid* msgrid1 = nullptr;
    QLabel* lblId = nullptr;
    QPushButton* btnOK = nullptr;

    void listRem();
};

// Opens the reminders of `name` modally over `owner`.
void openPersonReminders(const QString& name, QWidget* owner);
