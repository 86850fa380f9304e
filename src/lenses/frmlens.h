#pragma once

#include "platform/controls/DateBox.h"
#include "platform/controls/ElidedLabel.h"
#include "data/LensSales.h"
#include "platform/ui/CommonDialog.h"
#include "recordkit/RecordWindow.h"

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;

namespace controls {
class Grid;
class GridFeed;
class ImageList;
class Label;
class Toolbar;
} // namespace controls
namespace richtext {
class RichTextBox;
}

// The lens record window: the contact-lens sales of the person in `lblisim` under the current
// speciality, a row of `Lens` each. The sales are listed in the grid `msgrid1` by date (a row
// chosen loads that sale by its number); the lens stock stands in the grid `msgrid2`, and a
// stock row chosen fills the lens fields of the sale being entered and names the item the
// sale's lenses are taken from.
//
// Beside the record-window kit: several sales a day; the eye held as text ("R", "L", "R&L")
// and shown by two check boxes; the count of a stored sale locked; the cost price and price
// stored with two decimals, an old fee offered for conversion when loaded; the stock counts a
// save or delete moves written in the kit's transaction (a count that would go below zero
// refuses the save), the sale remembering the item its lenses came from, which a change or
// delete gives them back to; the printout's body is the sales grid.
class frmlens : public RecordWindow {
    Q_OBJECT

public:
    frmlens();

    void onLoad() override;

    // The stock grid from `Lens Stock`, by item number.
    void GridLensyaz();
    // The sales grid's header row.
    void gridkontrol();
    // The sales grid from the visit list.
    void Gridleriyaz();
    // The stock item of a chosen stock row into the lens fields (the change of `StokNo`).
    void StokNo_Change();
    // The count capped at the chosen item's stock (the change of `txtstok`).
    void txtstok_Change();
    // The eye text from the two check boxes.
    void eyeRule();
    // The sale of a row of the sales grid, by its record number.
    void chooseSale(qint64 count);
    // The lens stock window, then the stock grid again.
    void mnulensstok_Click();
    void tbToolBar_ButtonClick(const QString& key);
    // New, then the lens and price boxes out of the Tab order again.
    void newCommand() override;
    // The lens and price boxes made Tab stops (once one of them is entered) or taken out of the
    // Tab order (when the window opens and on New).
    void tabgez();
    void tabgezf();

    // The stock item chosen for the sale being entered; 0 for none.
    qint64 chosenStockItem() const;
    // The sale the fields show.
    lens::LensSale saleShown() const;

    // --- Printing: the body is the sales grid -------------------------------------------------
    void Yazılar() override {}
    ReportPageOptions pageOptions() const override;
    using RecordWindow::body;
    void body(ReportPage& page) override;

    controls::Toolbar* tbToolBar = nullptr;
    controls::ImageList* imlIcons = nullptr;
    controls::ElidedLabel* lblisim = nullptr;
    QFrame* PSatış = nullptr;
    QLabel* LTarih = nullptr;
    controls::DateBox* txttarih = nullptr;
    QLabel* LR = nullptr;
    QCheckBox* ChkSağ = nullptr;
    QLabel* LL = nullptr;
    QCheckBox* ChkSol = nullptr;
    QLabel* lblAdet = nullptr;
    QLineEdit* txtadet = nullptr;
    QLabel* LFirma = nullptr;
    QLineEdit* txtfirma = nullptr;
    QLabel* LLens = nullptr;
    QLineEdit* txtlens = nullptr;
    QLabel* LDioptr = nullptr;
    QLineEdit* txtdioptr = nullptr;
    QLabel* LÇap = nullptr;
    QLineEdit* txtçap = nullptr;
    QLabel* LRenk = nullptr;
    QLineEdit* txtrenk = nullptr;
    QLabel* LFiyat = nullptr;
    QLineEdit* txtfiyat = nullptr;
    QLabel* LMaliyet = nullptr;
    QLineEdit* txtmaliyet = nullptr;
    QLabel* LDoktor = nullptr;
    QComboBox* comdoktor = nullptr;
    controls::Grid* msgrid1 = nullptr;
    controls::Grid* msgrid2 = nullptr;
    QFrame* Frame1 = nullptr; // hidden: the window's working values
    QLineEdit* txteye = nullptr;
    QLineEdit* txtnumara = nullptr;
    QLineEdit* StokNo = nullptr;
    QLineEdit* txtstok = nullptr;
    QListWidget* lstSales = nullptr; // the visit list's dates
    QListWidget* Lstönlist = nullptr;
    QListWidget* Lstkn = nullptr;
    QLabel* lblsablonno = nullptr;
    richtext::RichTextBox* Yazı = nullptr;
    ui::CommonDialog dlgCommonDialog;

protected:
    bool saveAllowed() const override;
    bool outputAllowed() const override { return true; }
    QString deleteQuestionTail() const override;
    void beforeRecordWritten() override;
    void recordWritten(qint64 number) override;
    void beforeRecordDeleted() override;
    void recordLoaded() override;
    void newRecordPrepared() override;
    void personTakingUp() override;
    void personTakenUp() override;
    void visitListChanged() override;
    void indexRowWritten(bool remains) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<recordkit::FieldBinding> bindingTable();
    void placeControls();
    void connectEvents();
    // Shows the price box or the cost-price box in their shared place.
    void showPrice(bool price);
    // The seven lens and price boxes that stay out of the Tab order until one is entered.
    std::array<QLineEdit*, 7> lensBoxes() const;
    // The chosen stock item forgotten.
    void forgetStockItem();
    // The old-fee question for a stored fee shown in `box`.
    void offerOldFee(QLineEdit* box);

    controls::GridFeed* stockFeed_ = nullptr; // msgrid2's lines, read a slice at a time
    bool takingUpPerson_ = false;
    qint64 takenFrom_ = 0; // the stock item of the sale being saved
};
