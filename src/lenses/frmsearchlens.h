#pragma once

#include "platform/controls/DateBox.h"
#include "finder/LensSearch.h"
#include "finder/ListWindowMenus.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/WindowEvents.h"
#include "print/ReportSettingsRecord.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace controls {
class Label;
class RowListView;
} // namespace controls

// The lens sale search: the sales of the current speciality found by a date range, the
// doctor, the lens's firm, name, dioptre, diameter and colour, and ranges of cost and price,
// listed by date with the chosen columns and a closing totals row (the count, the cost and
// price totals with their decimals). The list prints and previews through the list printout;
// a double-click on a sale takes its person up on the card and opens the lens record window.
class frmsearchlens : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmsearchlens();

    void onLoad() override;
    void onUnload() override;

    // --- Procedures ---------------------------------------------------------------------
    void FirmaListele();
    void LensListele();
    void LensÖzellik();
    void tuskontrol();
    // The search with the folding of the program's language, into `lstbul`.
    void Listele();
    // The criteria as the boxes hold them.
    LensCriteria criteria() const;

    // --- Commands -------------------------------------------------------------------------
    void butbul_Click();
    void lstbul_DblClick();

    ListPrintout printout() const;

    ListWindowMenus menus;

    QFrame* Fr1 = nullptr;
    QLabel* LDoktor1 = nullptr;
    QComboBox* comdoktor = nullptr;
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
    QFrame* fr2 = nullptr;
    QLabel* LMin = nullptr;
    QLabel* LMax = nullptr;
    QLabel* LMaliyet = nullptr;
    QLineEdit* txtmaliyet0 = nullptr;
    QLineEdit* txtmaliyet1 = nullptr;
    QLabel* LFiyat = nullptr;
    QLineEdit* txtfiyat0 = nullptr;
    QLineEdit* txtfiyat1 = nullptr;
    QCheckBox* ChkTariharalığı = nullptr;
    controls::DateBox* dpt1 = nullptr;
    controls::Label* Label1 = nullptr;
    controls::DateBox* dpt2 = nullptr;
    QFrame* Frliste = nullptr;
    QCheckBox* LDoktor = nullptr;
    QCheckBox* LFirma1 = nullptr;
    QCheckBox* LLens1 = nullptr;
    QCheckBox* LMaliyet1 = nullptr;
    QCheckBox* LFiyat1 = nullptr;
    QPushButton* butbul = nullptr;
    QPushButton* ButYardım = nullptr;
    QPushButton* ButTamam = nullptr;
    // The found sales and the totals row; the list reads each row as it shows it.
    controls::RowListView* lstbul = nullptr;
    QLabel* lblsablonno = nullptr;
    ui::CommonDialog dlgCommonDialog;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeControls();
    void connectEvents();
    void captionControls();

    QWidget* body_ = nullptr;
    ReportSettings print_;
};
