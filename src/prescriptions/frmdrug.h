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
class Label;
class ListView;
class Toolbar;
} // namespace controls

// The prescription writer: the drug catalogue (table `drug`) on the left, with find-as-you-type
// and New, Save and Delete; the prescription on the right, to which each chosen drug is added
// as a numbered entry with its quantity and usage. OK hands the prescription to the
// examination window through `donenmetin`; Print lays it out on the letterhead through
// `frmwizarddrug`; Cancel hands back nothing. Every opening starts from a fresh window.
class frmdrug : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmdrug();

    void onLoad() override;
    // A drug typed into the catalogue without its name cannot be stored: the close box, Esc
    // and OK give it up only after the user agrees to clear it. Cancel drops it, as it says.
    bool onQueryUnload() override;

    // The patient's name shown in the header.
    void setPatientName(const QString& name);

    void Reçeteyeilaçekle();
    void receteyazdir();

    QFrame* catalogueFrame = nullptr;
    controls::Toolbar* tbToolBar = nullptr;
    QLabel* Lblilaç = nullptr;
    QLineEdit* txtilaç = nullptr;
    QLabel* lbladet = nullptr;
    QLineEdit* txtadet = nullptr;
    QPushButton* buttasi = nullptr;
    QLabel* Lbldoz = nullptr;
    QLineEdit* txtkullanım = nullptr;
    QLabel* Lblprospektüs = nullptr;
    QPlainTextEdit* txtaçıklama = nullptr;
    controls::ListView* Lstilaç = nullptr;
    QFrame* prescriptionFrame = nullptr;
    controls::Toolbar* tbToolbar1 = nullptr;
    QFrame* PicBaş = nullptr;
    QLabel* lblisim = nullptr;
    QLabel* lbltarih = nullptr;
    QLabel* lblRp = nullptr;
    QPlainTextEdit* txtrecete = nullptr;
    QFrame* hiddenFrame = nullptr;
    QLineEdit* txteskiilaç = nullptr;
    QLabel* sırano = nullptr;
    controls::ImageList* imlIcons = nullptr;
    QPushButton* butyardim = nullptr;
    QPushButton* buttamam = nullptr;
    QPushButton* butiptal = nullptr;

    CatalogueEditor* catalogue = nullptr;

private:
    void buttamam_Click();
};
