#pragma once

#include "wizards/AddressWizard.h"
#include "wizards/LabelSheet.h"

#include <array>
#include <optional>

class LabelOverlay;
class QFrame;
class QLabel;
class QLineEdit;

// The label wizard: persons chosen on the first page, the sheet of labels on the second (rows,
// columns, label size, margins, gaps, where the address stands in a label, the address font),
// a half-size preview of the sheet on which the address is dragged into place in the first
// label, and Print: one label for each chosen person, after the labels the user leaves empty,
// each full sheet a print document of its own. The sheet is kept in settings record 4 (the
// gaps are not).
class frmwizardLabel : public AddressWizard {
    Q_OBJECT

public:
    frmwizardLabel();

    // The sheet as the boxes hold it; none, with the refusal's language key and the box, when a
    // box holds no number or the sheet cannot be laid out (no row or column, a label that fits
    // nowhere on the page).
    struct Refusal {
        QString key;
        QLineEdit* box = nullptr;
    };
    std::optional<LabelSheet> sheetOfBoxes(Refusal* refusal = nullptr) const;

    void setkayityaz();
    void butonizleme_Click();
    void ButTamam_Click();
    // Asks for the labels to leave empty and prints; false when a box was refused.
    bool PEtiketYazdır();

    QFrame* Özellik1 = nullptr;
    QFrame* Özellik2 = nullptr;
    QFrame* Özellik3 = nullptr;
    QLabel* LSıra = nullptr;
    QLineEdit* TxtSıra = nullptr;
    QLabel* LSütun = nullptr;
    QLineEdit* TxtSütun = nullptr;
    QLabel* LEn = nullptr;
    QLineEdit* TxtEn = nullptr;
    QLabel* LBoy = nullptr;
    QLineEdit* TxtBoy = nullptr;
    std::array<QLabel*, 2> LÜst{};
    std::array<QLineEdit*, 2> txtüst{};
    std::array<QLabel*, 2> LSol{};
    std::array<QLineEdit*, 2> TxtSol{};
    QLabel* LYatay = nullptr;
    QLineEdit* TxtYatay = nullptr;
    QLabel* LDüşey = nullptr;
    QLineEdit* TxtDüşey = nullptr;
    QLabel* LFont = nullptr;
    QPushButton* butonizleme = nullptr;

    LabelOverlay* piconiz = nullptr;
    QWidget* PicEtiket = nullptr;
    QLabel* ImgAdres = nullptr;
    QPushButton* ButTamam = nullptr;

protected:
    void Setkayitlarioku() override;
    void finish() override;

private:
    void showSheet(const LabelSheet& sheet);

};
