#pragma once

#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The merge window: the user names another installation's Data folder (typed, or chosen in
// the folder picker) and OK merges it into this installation's Data folder, all or nothing.
// While the merge runs the window shows the table being merged with its count of rows and the
// progress through it; Cancel stops the merge and leaves this installation's data as it was.
// When it ends, the persons whom both installations hold under one name are listed, and any
// failure names the table and row. The caller makes sure no other workstation runs.
class frmaddfile : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmaddfile();
    void onLoad() override;

    QLabel* LKaynak = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* BBul1 = nullptr;
    QLabel* LHedef = nullptr;
    QPushButton* BBul2 = nullptr;
    QLabel* LTablo = nullptr;
    QLineEdit* Text2 = nullptr;
    QProgressBar* Esel = nullptr;
    QPushButton* butyardim = nullptr;
    QPushButton* buttamam = nullptr;
    QPushButton* butiptal = nullptr;

    // OK is offered while both folders, without outer blanks, are given and differ.
    void Text_Change();
    void BBul1_Click();
    void buttamam_Click();
    void butiptal_Click();

    // Whether a merge is running (Cancel then asks it to stop).
    bool merging() const { return merging_; }

    // While a merge runs the window stays: Esc and the close box ask the merge to stop, as
    // Cancel does, and the window closes only once it has ended.
    bool onQueryUnload() override;

protected:
    // Esc and the close box stop a running merge as Cancel does.
    void reject() override;

private:
    bool merging_ = false;
    bool cancelAsked_ = false;
};
