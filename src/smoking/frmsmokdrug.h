#pragma once

#include "platform/ui/WindowEvents.h"
#include "smoking/SmokeCatalogues.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

namespace controls {
class Grid;
class Label;
} // namespace controls

// The picker of a visit's drugs or side effects: catalogue entries suggested as a name is
// typed, the whole catalogue listed, entries added, changed and deleted at once, and a working
// list of the visit's rows that OK hands back to the visit window's grid.
class frmsmokdrug : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmsmokdrug();

    void onLoad() override;

    // The mode (`formname`): "drug" or "se".
    void setMode(smokecatalogue::Kind kind);
    smokecatalogue::Kind mode() const { return kind_; }
    // The visit window's grid that OK fills.
    void setTarget(controls::Grid* grid);

    void List2yaz();
    void txt1_KeyUp();           // the suggestions
    void txt1_LostFocus();       // a fully typed name takes its entry
    void List1_Click();
    void List2_Click();
    void txt_num_Change();       // the entry into the edit row
    void butOK_Click();          // stores the entry and appends the row
    void Butnew_Click();
    void butdel_Click();
    void MSGrid1_DblClick();
    void buttamam_Click();
    void updateButtons();

    QListWidget* List2 = nullptr;
    QWidget* Picture1 = nullptr;
    controls::Label* lilac = nullptr;
    controls::Label* ldoz = nullptr;
    controls::Label* lmiktar = nullptr;
    controls::Label* lnot = nullptr;
    QLineEdit* txt1 = nullptr;
    QLineEdit* txt2 = nullptr;
    QLineEdit* txt3 = nullptr;
    QPushButton* butOK = nullptr;
    QPushButton* Butnew = nullptr;
    QPushButton* butdel = nullptr;
    QListWidget* List1 = nullptr;
    QPlainTextEdit* txtnot = nullptr;
    controls::Grid* MSGrid1 = nullptr;
    QPushButton* buttamam = nullptr;
    QPushButton* butiptal = nullptr;
    controls::Label* formname = nullptr;
    controls::Label* txt_num = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick(const QListWidgetItem& item);
    // Stores the edit row in the catalogue (`ilackaydet`, `sekaydet`): a new name is added; a
    // changed entry is written when the user makes the change permanent.
    void storeEntry();
    void appendEntry(); // `listeyeekleilac`, `listeyeeklese`

    smokecatalogue::Kind kind_ = smokecatalogue::Kind::Drug;
    controls::Grid* target_ = nullptr;
};
