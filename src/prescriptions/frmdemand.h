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
class ListView;
class Toolbar;
} // namespace controls

// The test request writer: the test catalogue (table `Tests`) on the left, as in the catalogue
// editor, and the request on the right, the chosen tests joined by ", ". OK hands the request
// to the examination window through `donenmetin`, every test followed by the placeholder "=?"
// that the results fill later; Print lays it out on the letterhead through `frmwizarddrug`.
// Catalogue changes not saved before OK are dropped.
class frmdemand : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmdemand();

    void onLoad() override;
    // A test typed into the catalogue without its name cannot be stored: the close box, Esc
    // and OK give it up only after the user agrees to clear it. Cancel drops it, as it says.
    bool onQueryUnload() override;

    void setPatientName(const QString& name);

    void istemetestekle();
    void tetkikyazdir();

    QFrame* catalogueFrame = nullptr;
    controls::Toolbar* tbToolBar = nullptr;
    QLabel* LTest = nullptr;
    QLineEdit* txttest = nullptr;
    QLabel* Lbirim = nullptr;
    QLineEdit* txtbirim = nullptr;
    QLabel* LMin = nullptr;
    QLineEdit* txtmin = nullptr;
    QLabel* LMax = nullptr;
    QLineEdit* txtmax = nullptr;
    QPushButton* buttasi = nullptr;
    QLabel* Lbilgi = nullptr;
    QPlainTextEdit* txtbilgi = nullptr;
    controls::ListView* Lsttest = nullptr;
    QFrame* requestFrame = nullptr;
    controls::Toolbar* tbToolbar1 = nullptr;
    QFrame* PicBaş = nullptr;
    QLabel* lblisim = nullptr;
    QLabel* lbltarih = nullptr;
    QPlainTextEdit* txtistem = nullptr;
    QFrame* hiddenFrame = nullptr;
    QLineEdit* txteskitest = nullptr;
    controls::ImageList* imlIcons = nullptr;
    QPushButton* butyardim = nullptr;
    QPushButton* ButTamam = nullptr;
    QPushButton* butiptal = nullptr;

    CatalogueEditor* catalogue = nullptr;

private:
    void ButTamam_Click();
};
