#pragma once

#include "cardiology/CardiologyWindow.h"
#include "recordkit/ReportItems.h"

#include <vector>

class QPlainTextEdit;

namespace printing {
class PictureBox;
class Surface;
} // namespace printing

// The angiography window: one angiography of the current person, a row of `Angio`, with its
// technique, haemodynamic values, findings and two coronary drawings. A drawing shows its
// stored file, or the blank built-in diagram while the record has none (the second one in
// the language of the setting "Language"). The four comment boxes take several lines.
//
// Print puts the report on the printer as it stands in `Yazı`: a heading with the person's
// name, the report's text, and the two drawings side by side below it; no page template,
// letterhead or signature. Preview shows the report on the window's page template with the
// stored drawings above the text (AngioPrintout.cpp).
//
// A double-click on a drawing opens it in the drawing editor; a file saved there becomes the
// drawing's path.
class frmangio : public CardiologyWindow {
    Q_OBJECT

public:
    frmangio();

    void onLoad() override;

    // The report's 27 items, in order.
    std::vector<recordkit::ReportItem> reportItems() const;
    // The drawings of the record into the two drawing boxes.
    void showDrawings();
    void beforeBody(ReportPage& page) override;

    // --- Print and Preview (AngioPrintout.cpp) ------------------------------------------------
    // Print (`mnuyazdir`) and Preview (`mnuonizleme`), after unsaved entries are settled:
    // the angiography's own printout instead of the report page.
    void printCommand() override;
    void previewCommand() override;
    // The printout on the printer, its job ended; a failure is reported to the user.
    void printReport();
    // The printout drawn on `surface`: `Yazı` composed with its heading, then the drawings.
    void drawPrintout(printing::Surface& surface);

    // --- Controls ---------------------------------------------------------------------------
    QFrame* Pteknik = nullptr;
    QFrame* Phemodinami = nullptr;
    QFrame* PÇizim = nullptr;

    QLabel* LCinsiyet = nullptr;
    QComboBox* ComCinsiyet = nullptr;
    QLabel* LYas = nullptr;
    QLabel* Lvicutyuzeyi = nullptr;
    QLineEdit* txtvicutyüzeyi = nullptr;
    QLabel* LKayitno = nullptr;
    QLineEdit* txtkayıtno = nullptr;
    QLabel* LLabno = nullptr;
    QLineEdit* txtlabno = nullptr;
    QLabel* LGonDr = nullptr;
    QLineEdit* txtGönDr = nullptr;

    QLabel* Lasistan1 = nullptr;
    QLineEdit* txtasistan1 = nullptr;
    QLabel* Lasistan2 = nullptr;
    QLineEdit* txtasistan2 = nullptr;
    QLabel* LHastane = nullptr;
    QComboBox* ComHastane = nullptr;
    QLabel* LEndikasyon = nullptr;
    QLineEdit* txtendikasyon = nullptr;
    QLabel* LGirişyeri = nullptr;
    QLineEdit* txtgirişyeri = nullptr;
    QLabel* LKontrastmadde = nullptr;
    QLineEdit* txtKontrastmadde = nullptr;
    QLabel* Lilaçlar = nullptr;
    QLineEdit* txtilaçlar = nullptr;

    QLabel* LSolventrikül = nullptr;
    QLineEdit* txtsolventrikül0 = nullptr;
    QLabel* LSolventriküls = nullptr;
    QLineEdit* txtsolventrikül1 = nullptr;
    QLabel* lsolatriyum = nullptr;
    QLineEdit* txtsolatriyum = nullptr;
    QLabel* LPulmonerkapiller = nullptr;
    QLineEdit* txtpulmonerkapiller = nullptr;
    QLabel* LPulmonerarter = nullptr;
    QLineEdit* txtpulmonerarter = nullptr;
    QLabel* LAorta = nullptr;
    QLineEdit* txtAorta = nullptr;
    QLabel* Lsağatriyum = nullptr;
    QLineEdit* txtsağAtriyum = nullptr;
    QLabel* Lsağventrikül = nullptr;
    QLineEdit* txtsağVentrikül = nullptr;
    QLabel* Ldiğer = nullptr;
    QLineEdit* txtdiğer = nullptr;
    QLabel* Lkalbdebisi = nullptr;
    QLineEdit* txtkalbdebisi = nullptr;

    QLabel* Lsolvyorum = nullptr;
    QPlainTextEdit* txtsolventrikülyorum = nullptr;
    QLabel* Lkoronerarter = nullptr;
    QPlainTextEdit* txtkoronerarterler = nullptr;
    QLabel* lteshis = nullptr;
    QPlainTextEdit* txttanı = nullptr;
    QLabel* LKarar = nullptr;
    QPlainTextEdit* txtkarar = nullptr;

    printing::PictureBox* picfoto = nullptr;
    QLineEdit* txtp7 = nullptr;
    printing::PictureBox* picfoto1 = nullptr;
    QLineEdit* txtp8 = nullptr;

protected:
    std::vector<recordkit::ReportBlock> reportBlocks() const override;
    void fieldChanged(const recordkit::FieldBinding& binding) override;
    void fieldsFilled() override;
    void newRecordPrepared() override;
    void beforeRecordWritten() override;
    void personTakingUp() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The heading of the printout in `Yazı`: an empty line and the person's name, bold, four
    // points above the report font, the name underlined after a TAB.
    void composePrintHeading();
    void placeControls();
    std::vector<recordkit::FieldBinding> bindingTable();
    void fillSexList();
};
