#pragma once

#include "platform/ui/WindowEvents.h"

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

// The marking dialog of the hidden-patients lock, offered while the lock is open: every
// person in name order with a check box, checked for a hidden person (a mark "¬", blanks
// around it ignored). OK writes the marks, "¬" for a checked line and the empty text for an
// unchecked one; Cancel and the close box write nothing. Neither Enter nor Esc presses a
// button.
class Frmkey : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    Frmkey();

    void onLoad() override;
    // Esc presses nothing in this dialog.
    bool closesOnEscape() const override { return false; }

    QListWidget* Lstkey = nullptr;
    QPushButton* Butİptal = nullptr;
    QPushButton* Buttamam = nullptr;

    // Lists every person, checking the hidden ones.
    void Listele();
    // Writes every line's mark and closes. A person no longer on file (renamed or deleted at
    // another workstation since the list was made) is passed over; no other person is touched.
    void Buttamam_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    // The mark of each line as listed, so that OK writes only the lines whose stored mark
    // differs from what the line asks for.
    QList<bool> listedHidden_;
    QList<bool> listedExact_;
};
