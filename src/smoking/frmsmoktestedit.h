#pragma once

#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace controls {
class Grid;
class Label;
} // namespace controls

// The smoking clinic's test catalogue: a working copy of the tests in their listing order,
// edited through four boxes, moved up and down, and written back whole on OK.
class frmsmoktestedit : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmsmoktestedit();

    void onLoad() override;

    void Listele();
    // Writes the list back; false (told) when nothing was written.
    bool Kaydet();
    void butOK_Click();
    void Butnew_Click();
    void butdel_Click();
    void butup_Click();
    void butdown_Click();
    void MSGrid1_SelChange();
    void txtnumara_Change();
    void txttest_Change();

    // Whether the catalogue was confirmed with OK since the last call (`testlistesidegisti`).
    static bool takeListChanged();

    QLineEdit* txttest = nullptr;
    QLineEdit* txtunit = nullptr;
    QLineEdit* txtmin = nullptr;
    QLineEdit* txtmax = nullptr;
    QPushButton* butOK = nullptr;
    QPushButton* Butnew = nullptr;
    QPushButton* butdel = nullptr;
    controls::Grid* MSGrid1 = nullptr;
    QPushButton* butup = nullptr;
    QPushButton* butdown = nullptr;
    controls::Label* txtnumara = nullptr;
    QPushButton* buttamam = nullptr;
    QPushButton* butiptal = nullptr;

private:
    void updateArrows();
    void swapRows(int row, int other);
};
