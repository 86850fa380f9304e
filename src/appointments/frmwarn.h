#pragma once

#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The warning note of a person: the window's title is the person's name, set by the caller.
// It shows the stored note when it is shown, deletes it with "Sil" (the window stays open) and
// stores the typed note with "Tamam", which always closes it; an empty box stores nothing.
class frmwarn : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmwarn();

    void onActivate() override;

    QLabel* Label1 = nullptr;
    QPlainTextEdit* txtUyari = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    void Command1_Click();
    void Command2_Click();
};

// Shows the warning note window of `name` modally over `owner`.
void openWarningNote(const QString& name, QWidget* owner);
// Whether the person has a warning note.
bool hasWarningNote(const QString& name);
