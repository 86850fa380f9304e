#pragma once

#include "platform/controls/DateBox.h"
#include "finder/ListWindowMenus.h"
#include "finder/ClinicalRecordSearch.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/WindowEvents.h"
#include "print/ReportSettingsRecord.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
struct ListPrintout;

namespace controls {
class Label;
class ListView;
} // namespace controls

// The special-record search: one window for the operation, echocardiography, exercise-test and
// angiography records, its kind the criteria panel its opener shows (`Pop`, `Peko`, `PEfor`,
// `Panjiyo`, asked in that order). Criteria of the panel and an optional date range, the
// optional doctor, fee and third (diagnosis or comment) columns, Find with a totals row, the
// printout and preview of the list, and a double-click that opens the found record in its
// record window by its record number. Its print font, template and signature are kept in
// record 8 of Data/setting.dat.
class frmsearchgen : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmsearchgen();

    void onLoad() override;
    void onUnload() override;

    // The criteria panels.
    QFrame* Pop = nullptr;
    QFrame* Peko = nullptr;
    QFrame* PEfor = nullptr;
    QFrame* Panjiyo = nullptr;
    // Operations.
    QComboBox* comdoktor = nullptr;
    QComboBox* comhastane = nullptr;
    QLineEdit* txtöntanı = nullptr;
    QLineEdit* txtanastezişekli = nullptr;
    QLineEdit* txtAmeliyat = nullptr;
    QLineEdit* txtameliyatnotu = nullptr;
    QLineEdit* txttanı = nullptr;
    QLineEdit* txtHPtanı = nullptr;
    QLineEdit* txtkomplikasyon = nullptr;
    // Echocardiography.
    QComboBox* Comdoktor2 = nullptr;
    QLineEdit* txtEjeksiyonfraksiyonu = nullptr;
    QLineEdit* txtteşhis3 = nullptr;
    QLineEdit* txtyorum = nullptr;
    // Exercise tests.
    QComboBox* ComDoktor3 = nullptr;
    QLineEdit* txtEgzersizSüresi = nullptr;
    QLineEdit* txtUlaşılanKH = nullptr;
    QLineEdit* txtGöğüsAğrısı = nullptr;
    QLineEdit* txtAritmi = nullptr;
    QLineEdit* txtyorum1 = nullptr;
    // Angiography.
    QComboBox* Comdoktor4 = nullptr;
    QComboBox* ComHastane1 = nullptr;
    QLineEdit* txtsolvyorum = nullptr;
    QLineEdit* txtkayor = nullptr;
    QLineEdit* txtteşhis2 = nullptr;
    QLineEdit* txtkarar = nullptr;

    QCheckBox* ChkTariharalığı = nullptr;
    controls::DateBox* dpt1 = nullptr;
    controls::DateBox* dpt2 = nullptr;
    QCheckBox* Ldoktor = nullptr;
    QCheckBox* LÜcret = nullptr;
    QCheckBox* lteshis = nullptr;
    QPushButton* butbul = nullptr;
    QPushButton* ButYardım = nullptr;
    QPushButton* ButTamam = nullptr;
    controls::ListView* lstbul = nullptr;
    controls::Label* lblsablonno = nullptr;
    ui::CommonDialog dlgCommonDialog;

    ListWindowMenus menus;

    ReportSettings printSettings() const { return print_; }

    // The panel of a kind, and the kind of the first panel shown; none while no panel is.
    QFrame* panel(SpecialKind kind) const;
    // Shows the kind's criteria panel, its boxes in the Tab order and the first of them taking
    // the focus when the window opens.
    void showPanel(SpecialKind kind);
    std::optional<SpecialKind> kind() const;

    // Copies the doctor list of `comdoktor` into the other panels' doctor boxes and the
    // hospital list of `comhastane` into `ComHastane1`.
    void dokHaslistele();
    // Enables Find while the date range is ticked or a box that can list a record holds text.
    void tuskontrol();
    ExamCriteria criteria() const;
    // Find: the kind's records with the totals row; nothing is searched without a panel.
    void butbul_Click();
    // Opens the record of the chosen row in its record window.
    void lstbul_DblClick();
    ListPrintout printout();

private:
    void placeControls(QWidget* body);
    void captionControls();
    void listele(SpecialKind kind);

    QWidget* body_ = nullptr;
    ReportSettings print_;
};
