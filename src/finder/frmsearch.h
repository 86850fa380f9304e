#pragma once

#include "platform/controls/DateBox.h"
#include "finder/ListWindowMenus.h"
#include "platform/controls/TabStrip.h"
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
struct ExamCriteria;
struct ListPrintout;

namespace controls {
class Label;
class ListView;
} // namespace controls

// The examination search: criteria over the current speciality's examinations on three pages
// (general texts, measurement ranges, the speciality's own fields), an optional date range, the
// optional doctor, fee and diagnosis columns, Find with a totals row, the printout and preview of
// the list, and a double-click that opens the found examination. Its print font, template and the
// signature are kept in record 8 of Data/setting.dat.
class frmsearch : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmsearch();

    void onLoad() override;
    void onUnload() override;

    // Shows the speciality's page of its own fields, or drops that page.
    void adaptToSpeciality(int speciality);

    controls::TabStrip* TabStrip1 = nullptr;
    QFrame* PGenel = nullptr;
    QFrame* Pölçüm = nullptr;
    QFrame* pözel = nullptr;
    QFrame* Frkalb = nullptr;
    QFrame* frkbb = nullptr;
    QFrame* Frgöz = nullptr;
    QFrame* frKado = nullptr;
    QFrame* frrom = nullptr;

    QLineEdit* txtşikayet = nullptr;
    QLineEdit* txthikaye = nullptr;
    QLineEdit* txtözgeçmiş = nullptr;
    QLineEdit* txtsoygeçmiş = nullptr;
    QLineEdit* txtmuayene = nullptr;
    QComboBox* comdoktor = nullptr;
    QLineEdit* txttetkik = nullptr;
    QLineEdit* txtteşhis = nullptr;
    QLineEdit* txttedavi = nullptr;
    QLineEdit* txtöneri = nullptr;
    QLineEdit* txtkontrol = nullptr;
    QLineEdit* txtucret = nullptr;
    QLineEdit* txtnabız0 = nullptr;
    QLineEdit* txtnabız1 = nullptr;
    QLineEdit* txtsistol0 = nullptr;
    QLineEdit* txtsistol1 = nullptr;
    QLineEdit* txtdiastol0 = nullptr;
    QLineEdit* txtdiastol1 = nullptr;
    QLineEdit* txtateş0 = nullptr;
    QLineEdit* txtateş1 = nullptr;
    QLineEdit* txtboy0 = nullptr;
    QLineEdit* txtboy1 = nullptr;
    QLineEdit* txtkilo0 = nullptr;
    QLineEdit* txtkilo1 = nullptr;
    QLineEdit* txtekg = nullptr;
    QLineEdit* txttele = nullptr;
    QCheckBox* ChkHT = nullptr;
    QCheckBox* ChkDM = nullptr;
    QCheckBox* ChkHiperlipemi = nullptr;
    QCheckBox* Chksigara = nullptr;
    QCheckBox* Chkstres = nullptr;
    QLineEdit* txtoralkavite = nullptr;
    QLineEdit* Txtnazalkavite = nullptr;
    QLineEdit* txtSağotoskopi = nullptr;
    QLineEdit* txtSolotoskopi = nullptr;
    QLineEdit* TxtBoyun = nullptr;
    QLineEdit* txtgörmesağ = nullptr;
    QLineEdit* txtgörmesol = nullptr;
    QLineEdit* txttasgörsağ = nullptr;
    QLineEdit* txttasgörsol = nullptr;
    QLineEdit* txtgözlüksağ = nullptr;
    QLineEdit* txtgözlüksol = nullptr;
    QLineEdit* txthorizontalsağ = nullptr;
    QLineEdit* txthorizontalsol = nullptr;
    QLineEdit* txtverticalsağ = nullptr;
    QLineEdit* txtverticalsol = nullptr;
    QComboBox* ComMedeniDurum = nullptr;
    QLineEdit* TxtAdedleri = nullptr;
    QLineEdit* txtDismenore = nullptr;
    QLineEdit* txtvaginalakıntı = nullptr;
    QLineEdit* txtg = nullptr;
    QLineEdit* txtp = nullptr;
    QLineEdit* txty = nullptr;
    QLineEdit* txta = nullptr;
    QLineEdit* txtc = nullptr;

    QCheckBox* LDoktor = nullptr;
    QCheckBox* LÜcret = nullptr;
    QCheckBox* lteshis = nullptr;
    QPushButton* butbul = nullptr;
    QPushButton* ButYardım = nullptr;
    QPushButton* ButTamam = nullptr;
    QCheckBox* ChkTariharalığı = nullptr;
    controls::DateBox* dpt1 = nullptr;
    controls::DateBox* dpt2 = nullptr;
    controls::ListView* lstbul = nullptr;
    controls::Label* lblsablonno = nullptr;
    ui::CommonDialog dlgCommonDialog;

    ListWindowMenus menus;

    ReportSettings printSettings() const { return print_; }
    void setPrintSettings(const ReportSettings& settings) { print_ = settings; }

    // Enables Find while a criterion is given.
    void tuskontrol();
    ExamCriteria criteria() const;
    // Find: the list with its totals row.
    void butbul_Click();
    // Opens the examination of the chosen row.
    void lstbul_DblClick();
    ListPrintout printout();

private:
    void placeControls(QWidget* body);
    void captionControls();
    void TabStrip1_Click(int index);
    void listele();

    QWidget* body_ = nullptr;
    ReportSettings print_;
};
