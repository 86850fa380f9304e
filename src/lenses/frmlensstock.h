#pragma once

#include "platform/controls/MenuTable.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;

namespace controls {
class ImageList;
class ListView;
class Toolbar;
} // namespace controls

// The lens stock window: the items of `Lens Stock`, one per firm, lens, dioptre, diameter and
// colour, with cost price, price and the count in stock. Typing or picking the five
// properties finds the item whose joined properties equal the joined texts and loads it;
// Save changes the item of those properties, or adds a new one under the next number; the
// count of a stored item is written only when the user typed one, never as it was loaded, so the
// sales other workstations make meanwhile stay counted. Delete removes the item held after a
// question that names that item's own properties.
class frmlensstock : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmlensstock();

    void onLoad() override;
    // An item typed without its firm or lens cannot be saved: the close box, Esc and OK give it
    // up only after the user agrees to clear it. Cancel drops it, as it says.
    bool onQueryUnload() override;

    // --- Procedures ---------------------------------------------------------------------
    void alanlaribosalt();
    void Kayıtbul();
    bool Kayıt();
    void FirmaListele();
    void LensListele();
    void Listele();
    void LVLensListele();
    void tuskontrol();
    // Whether any property, price or count is filled; whether the firm and lens an item is saved
    // under are.
    bool anythingTyped() const;
    bool itemNamed() const;

    // --- Commands -------------------------------------------------------------------------
    void mnuyeni_Click();
    void mnusil_Click();
    void buttamam_Click();
    void LVLens_ItemClick();
    void tbToolBar_ButtonClick(const QString& key);

    QAction* menuItem(const QString& name) const { return menus_.item(name); }

    // The number of the item held; 0 for none.
    qint64 heldItem() const;

    controls::Toolbar* tbToolBar = nullptr;
    controls::ImageList* imlIcons = nullptr;
    QFrame* Frame2 = nullptr;
    QLabel* LFirma = nullptr;
    QComboBox* comFirma = nullptr;
    QLabel* LLens = nullptr;
    QComboBox* ComLens = nullptr;
    QLabel* LDioptr = nullptr;
    QComboBox* ComDioptr = nullptr;
    QLabel* LÇap = nullptr;
    QComboBox* ComÇap = nullptr;
    QLabel* LRenk = nullptr;
    QComboBox* ComRenk = nullptr;
    QLabel* LMaliyet = nullptr;
    QLineEdit* txtmaliyet = nullptr;
    QLabel* LFiyat = nullptr;
    QLineEdit* txtfiyat = nullptr;
    QLabel* LStok = nullptr;
    QLineEdit* txtstok = nullptr;
    controls::ListView* LVLens = nullptr;
    QPushButton* ButYardım = nullptr;
    QPushButton* buttamam = nullptr;
    QPushButton* Butİptal = nullptr;
    QFrame* Frame1 = nullptr; // hidden
    QLineEdit* txtnumara = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeControls();
    void connectEvents();
    // Loads the stored item `count` into the boxes (its fees through the old-fee question).
    void alanlaritasi(qint64 count);
    QString joinedTexts() const;
    void setCommand(const char* item, const char* button, bool enabled);

    QMenuBar* menuBar_ = nullptr;
    QWidget* body_ = nullptr;
    controls::MenuSet menus_;
    bool loading_ = false;
    bool countTyped_ = false; // the user typed into the count box since the item was loaded
};
