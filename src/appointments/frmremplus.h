#pragma once

#include "platform/ui/WindowEvents.h"

#include <QDialog>

class PopupDayChooser;
class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The entry of one reminder to call a person: the caller sets the title and the person's name
// in `lblName`. The day starts as today and is chosen on the pop-up calendar; "Tamam" stores
// the reminder, not called yet, when a subject is typed (asking first when the person already
// has a reminder that day) and closes; "İptal" and the close box store nothing.
class frmremplus : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmremplus();

    void onLoad() override;

    QLabel* lblName = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblDate = nullptr;
    QPushButton* btnDate = nullptr;
    QCalendarWidget* dtRem = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtSubject = nullptr;
    QLabel* Label3 = nullptr;
    QPlainTextEdit* txtExplanation = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnOK = nullptr;
    PopupDayChooser* dayChooser = nullptr;

    void btnOK_Click();
};

// Opens the reminder entry for `name` with the title `caption`, modally over `owner`.
void openReminderEntry(const QString& caption, const QString& name, QWidget* owner);
