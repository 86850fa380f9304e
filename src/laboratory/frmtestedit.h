#pragma once

#include "platform/ui/WindowEvents.h"

#include <QDialog>

class CatalogueEditor;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace controls {
class ImageList;
class ListItem;
class ListView;
class Toolbar;
} // namespace controls

// The test catalogue editor: the catalogue's tests (table `Tests`) with their unit and normal
// range are added, changed, given a new name and deleted, through the catalogue editor the
// test request writer also uses. Every save writes an empty `Information`. OK stores pending
// changes without asking. Results already recorded keep their own copies and are never
// touched.
class frmtestedit : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmtestedit();

    void onLoad() override;
    // A test typed without its name cannot be stored: the close box, Esc and OK give it up only
    // after the user agrees to clear it. Cancel drops it, as it says.
    bool onQueryUnload() override;

    void Testlistele();
    // Loads the entry named `secilitest` into the fields and takes the snapshot; nothing
    // changes when there is none.
    void alanlaritasi(const QString& secilitest);
    void alanlaribosalt(); // New: the save question, then empty fields
    QString YeniAlanlar() const;
    void tuskontrol();
    void kayitkontrol();
    // Stores the fields; returns false when the catalogue refused them (the user was told).
    bool Kaydet();
    void Sil();

    void txttest_KeyUp(int keyCode);
    void txttest_LostFocus();
    void Lsttest_Click(controls::ListItem* item);
    void ButTamam_Click();

    controls::Toolbar* tbToolBar = nullptr;
    controls::ImageList* imlIcons = nullptr;
    QFrame* Frame1 = nullptr;
    QLabel* LTest = nullptr;
    QLineEdit* txttest = nullptr;
    QLabel* Lbirim = nullptr;
    QLineEdit* txtbirim = nullptr;
    QLabel* LMin = nullptr;
    QLineEdit* txtmin = nullptr;
    QLabel* LMax = nullptr;
    QLineEdit* txtmax = nullptr;
    QLabel* Lbilgi = nullptr;
    QPlainTextEdit* txtbilgi = nullptr;
    controls::ListView* Lsttest = nullptr;
    QLineEdit* txteskitest = nullptr;
    QPushButton* ButYardım = nullptr;
    QPushButton* ButTamam = nullptr;
    QPushButton* Butİptal = nullptr;

    CatalogueEditor* catalogue = nullptr;
};
