#pragma once

#include "wizards/AddressWizard.h"
#include "wizards/EnvelopeLayout.h"

#include <array>
#include <optional>

class EnvelopePanel;
class QComboBox;
class QLabel;
class QLineEdit;

// The envelope wizard: persons chosen on the first page, the envelope's layout on the second
// (its size, where the letterhead picture, the icon and the address block stand in
// millimetres, whether the two pictures are printed, the address font), a half-size drawing
// of it on which the items are dragged into place, and Print: one envelope for each chosen
// person, each a print document of its own. The layout is kept in settings record 3.
class frmwizardEnvelop : public AddressWizard {
    Q_OBJECT

public:
    frmwizardEnvelop();

    // The layout as the boxes hold it; none, with the refusal's language key and the box, when
    // a box holds no number that can be stored (a position outside the printable page, an
    // envelope size of 0 or less).
    struct Refusal {
        QString key;
        QLineEdit* box = nullptr;
    };
    std::optional<EnvelopeLayout> layoutOfBoxes(Refusal* refusal = nullptr) const;

    void setkayityaz();
    void butonizleme_Click();
    void ButTamam_Click();
    // Prints the envelopes of the chosen persons; false when a box was refused and nothing
    // was printed.
    bool PZarfYazdır();

    // Second page.
    QLabel* LZarf = nullptr;
    QLabel* LEn = nullptr;
    QLineEdit* TxtEn = nullptr;
    QLabel* LBoy = nullptr;
    QLineEdit* TxtBoy = nullptr;
    QLabel* LBaşlık = nullptr;
    QLabel* Lİkon = nullptr;
    QLabel* LAdres = nullptr;
    std::array<QLabel*, 2> LGörünür{};
    std::array<QComboBox*, 2> ComGörünür{};
    std::array<QLabel*, 3> LÜst{};
    std::array<QLineEdit*, 3> TxtÜst{};
    std::array<QLabel*, 3> LSol{};
    std::array<QLineEdit*, 3> TxtSol{};
    QLabel* LFont = nullptr;
    QPushButton* butonizleme = nullptr;

    // The drawing.
    EnvelopePanel* piconiz = nullptr;
    QWidget* PicZarf = nullptr;
    QLabel* ImgBaşlık = nullptr;
    QLabel* ImgIcon = nullptr;
    QLabel* ImgAdres = nullptr;
    QLabel* ImgPul = nullptr;
    QPushButton* ButTamam = nullptr;

protected:
    void Setkayitlarioku() override;
    void finish() override;

private:
    void showLayout(const EnvelopeLayout& layout);
    void ComGörünür_Click(int item);
    void placeItem(QLabel* image, int item);

    QSizeF envelopeTwips_{4560, 2280};
};
