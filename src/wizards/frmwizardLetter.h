#pragma once

#include "wizards/AddressWizard.h"
#include "wizards/LetterLayout.h"

class QListWidget;
class QLineEdit;
namespace controls {
class Grid;
}
namespace richtext {
class RichTextBox;
}

// The letter wizard: persons chosen on the first page; on the second the letter's layout, the
// places of its parts in millimetres in the grid `GrdÖzellik` (edited through the strip
// `Picözellik`, whose `ButFont` chooses the address font while the font's row is current) and
// the parts printed in `LstGörüntüle`. Print prints one letter for each chosen person from the
// document the calling editor handed in, and keeps the layout in settings record 5.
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
    void setkayityaz();
    // `PMektupYazdır`: the letters of the chosen persons as one print document.
    void PMektupYazdır();
    // The layout the grid, the show list and the address font hold.
    LetterLayout layoutOfControls() const;

    controls::Grid* GrdÖzellik = nullptr;
    QFrame* Picözellik = nullptr;
    QLineEdit* TxtGrid = nullptr;
    QListWidget* LstGörüntüle = nullptr;
    QFrame* hiddenFrame = nullptr;
    richtext::RichTextBox* rtfText = nullptr;

protected:
    void Setkayitlarioku() override;
    void finish() override;

private:
    void showLayout(const LetterLayout& layout, bool stored);
    void GrdÖzellik_EnterCell();
    void TxtGrid_Change();
};

// What the editors' Letter item does: captions the wizard with the item's caption less its
// first character (the access-key mark), hands it the document and shows it modally over
// `caller`.
void openLetterWizard(QWidget* caller, const QString& itemCaption, const richtext::RichTextBox& document);
