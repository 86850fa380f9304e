#pragma once

#include "platform/controls/DateBox.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class frmtest;

// The result filter: narrows the results window's grid to the person's results between two
// days, of the ticked tests and of the ticked classes (low, high, normal). It reads the grid
// when it opens; OK rebuilds the grid from the stored results and closes, Cancel closes and
// changes nothing.
class frmtestfilter : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmtestfilter();

    void onLoad() override;

    // The results window whose grid is read and rebuilt; set by the opener before showing.
    void setResultsWindow(frmtest* results);

    // Fills the test list from the catalogue, every test ticked.
    void Testlistele();
    // Rebuilds the results window's grid from the choices.
    void VAnalizlerifiltrele();

    QLabel* lblilktarih = nullptr;
    controls::DateBox* dpt1 = nullptr;
    QLabel* lblsontarih = nullptr;
    controls::DateBox* dpt2 = nullptr;
    QLabel* LTestsonuçları = nullptr;
    QCheckBox* ChkDüşük = nullptr;
    QCheckBox* ChkYüksek = nullptr;
    QCheckBox* ChkNormal = nullptr;
    QLabel* LTest = nullptr;
    QListWidget* Lsttest = nullptr;
    QListWidget* Lstkn = nullptr;
    QPushButton* ButYardım = nullptr;
    QPushButton* ButTamam = nullptr;
    QPushButton* Butİptal = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The grid's day of a row, as the results window shows it.
    void takeRangeFromGrid();

    frmtest* results_ = nullptr;
    QListWidget* visitDates_ = nullptr;
};
