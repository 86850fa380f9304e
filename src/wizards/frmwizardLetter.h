#pragma once

#include "platform/print/ImageSurface.h"
#include "wizards/AddressWizard.h"
#include "wizards/LetterLayout.h"

#include <QPointF>
#include <array>
#include <optional>

class QListWidget;
class QLineEdit;
namespace controls {
class Grid;
}
namespace printing {
class ImageBox;
class PictureBox;
} // namespace printing
namespace richtext {
class RichTextBox;
}

// The letter wizard: persons chosen on the first page; on the second the letter's layout, the
// places of its parts in millimetres in the grid `GrdÖzellik` (edited through the strip
// `Picözellik`: a key typed on a cell starts its new text, a place is left only holding a
// number, and `ButFont` chooses the address font while the font's row is current) and
// the parts printed in `LstGörüntüle`. Print prints one letter for each chosen person from the
// document the calling editor handed in, and keeps the layout in settings record 5.
// The preview button `butonizleme` opens the half-scale layout page `piconiz` over the whole
// window: the letter of the first chosen person as five pictures at the grid's places, which
// the user drags; the page's OK writes their places back into the grid as whole millimetres.
class frmwizardLetter : public AddressWizard {
    Q_OBJECT

public:
    frmwizardLetter();

    // The frame's load, then the editing strip hidden.
    void onLoad() override;

    // What the calling editor hands in: the paragraph indents at its selection, the right
    // margin its lines break at and the whole document.
    void takeDocument(const richtext::RichTextBox& source);

    // `Gridkontrolleri`: the show list and the grid with their captions and defaults.
    void Gridkontrolleri();
    // The item list and the preview button to the right of the grid as wide as its texts make it.
    void placeBesideGrid();
    void setkayityaz();
    // `PMektupYazdır`: the letters of the chosen persons as one print document.
    void PMektupYazdır();
    // The layout the grid, the show list and the address font hold.
    LetterLayout layoutOfControls() const;

    // The preview command: the five pictures drawn and placed, the ruler, the page opened.
    void butonizleme_Click();
    // The address and date pictures of the first chosen person and today, then the body's.
    void BoyutlandırYaz();
    // The letter body picture: the name line and the letter text, at half size.
    void Mektuponizle();
    // The ruler dots along the page's top and left edges.
    void CetvelÇiz();
    // The page's OK: the pictures' places into the grid, the page closed.
    void ButTamam_Click();
    // Where a picture of the page stands, in twips of the page.
    QPointF placeOnPage(const printing::ImageBox* picture) const;

    controls::Grid* GrdÖzellik = nullptr;
    QFrame* Picözellik = nullptr;
    QLineEdit* TxtGrid = nullptr;
    QListWidget* LstGörüntüle = nullptr;
    QFrame* hiddenFrame = nullptr;
    richtext::RichTextBox* rtfText = nullptr;
    QPushButton* butonizleme = nullptr;

    // The layout page and its pictures, in the order of the grid's rows.
    printing::PictureBox* piconiz = nullptr;
    printing::ImageBox* ImgIcon = nullptr;
    printing::ImageBox* ImgBaşlık = nullptr;
    printing::ImageBox* ImgAdres = nullptr;
    printing::ImageBox* ImgTarih = nullptr;
    printing::ImageBox* ImgMektup = nullptr;
    QPushButton* ButTamam = nullptr;
    // The drawing surface of the address, date and body pictures.
    printing::ImageSurface PicBoyut{QSizeF(1335, 255)};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Setkayitlarioku() override;
    void finish() override;

private:
    void preparePage();
    std::array<printing::ImageBox*, 5> pagePictures() const;
    std::optional<size_t> pictureIndex(const QWidget* picture) const;
    void placePicture(size_t index, const QPointF& twips);

    // Each picture's top left on the page in twips, in the order of `pagePictures`.
    std::array<QPointF, 5> places_{};

    void showLayout(const LetterLayout& layout, bool stored);
    void GrdÖzellik_EnterCell();
    void GrdÖzellik_KeyPress(int keyAscii);
    void TxtGrid_Change();
    void TxtGrid_LostFocus();
    bool checkingPlace_ = false;
};

// What the editors' Letter item does: captions the wizard with the item's caption less its
// first character (the access-key mark), hands it the document and shows it modally over
// `caller`.
void openLetterWizard(QWidget* caller, const QString& itemCaption, const richtext::RichTextBox& document);
