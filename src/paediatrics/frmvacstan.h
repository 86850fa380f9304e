#pragma once

#include "platform/controls/ElidedButton.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace controls {
class Grid;
}

// The clinic's standard vaccination schedule: one row per vaccine, one column per dose, each
// cell the age at which the dose is due. Vaccines and doses are added and removed, a cell is
// edited in an entry panel of name, age and unit; OK stores the schedule in its two rows of
// `Motor`, Cancel stores it only while none is stored.
class frmvacstan : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmvacstan();

    void onLoad() override;

    QWidget* Pano1 = nullptr;
    controls::Grid* msgrid1 = nullptr;
    controls::ElidedButton* butaşıdüzenle = nullptr;
    controls::ElidedButton* butaşıekle = nullptr;
    QPushButton* butdozekle = nullptr;
    controls::ElidedButton* butaşıçıkar = nullptr;
    QPushButton* butdozçıkar = nullptr;
    QPushButton* Buttamam = nullptr;
    QPushButton* Butİptal = nullptr;
    QWidget* Pano2 = nullptr;
    QGroupBox* fraşı = nullptr;
    QLabel* Laşı = nullptr;
    QLineEdit* txtaşı = nullptr;
    QLabel* LYaş = nullptr;
    QLineEdit* Txtyaş = nullptr;
    QComboBox* comtarbirim = nullptr;
    QPushButton* buttamam1 = nullptr;
    QPushButton* butiptal1 = nullptr;

    // Sets the grid to the default schedule.
    void gridkontrol();
    // Lays the stored schedule over the grid when one is stored.
    void Kayıtoku();
    // Stores the grid; false, after telling the user, when it could not be stored.
    bool Kayıtyaz();

    void butaşıekle_Click();
    void butdozekle_Click();
    void butaşıçıkar_Click();
    void butdozçıkar_Click();
    // Opens the entry panel on a dose of the current row: `nameColumnToFirstDose` takes the
    // first dose when the name column is current (the Edit button), else the column stays.
    void editCell(bool nameColumnToFirstDose);
    void buttamam1_Click();
    void butiptal1_Click();
    void Buttamam_Click();
    void Butİptal_Click();

private:
    // Widens the column of command buttons beside the grid to the widest caption of the
    // language where the design's width is too narrow for it; the grid gives up that room on
    // its left, keeping its right edge.
    void fitButtonColumn();
    void showPanel(int dose, QLineEdit* focus);
    void closePanel();
    void formatHeading(int column);
};
