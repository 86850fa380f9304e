#pragma once

#include "finder/ListWindowMenus.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/WindowEvents.h"
#include "print/ReportSettingsRecord.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
struct ExamCriteria;
struct ListPrintout;

namespace controls {
class Label;
class ListView;
} // namespace controls

// The pathology report search: ten text criteria over the reports of every speciality (six of
// the biopsy: where and how the sample was taken, the clinical diagnosis and finding, the
// referring doctor and department; four of the report: macroscopy, microscopy, the
// pathological diagnosis and the comment), an optional date range, the optional doctor, fee and
// diagnosis columns, Find with a totals row, the printout and preview of the list, and a
// double-click that opens the found report in the pathology report window by its record
// number. The referrer boxes list the lookup tables and complete what is typed from them. Its
// print font, template and signature are kept in record 8 of Data/setting.dat.
class frmsearchpat : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmsearchpat();

    void onLoad() override;
    void onUnload() override;

    QLineEdit* txtAlınmayeri = nullptr;
    QLineEdit* txtAlınmaşekli = nullptr;
    QLineEdit* txtKliniktanı = nullptr;
    QLineEdit* txtKlinikbulgu = nullptr;
    QComboBox* Comgönderendoktor = nullptr;
    QComboBox* comGönderenbölüm = nullptr;
    QLineEdit* txtmakroskopi = nullptr;
    QLineEdit* txtmikroskopi = nullptr;
    QLineEdit* txttanı = nullptr;
    QLineEdit* txtyorum = nullptr;
    QCheckBox* Ldoktor = nullptr;
    QCheckBox* LÜcret = nullptr;
    QCheckBox* lteshis = nullptr;
    QPushButton* butbul = nullptr;
    QPushButton* ButYardım = nullptr;
    QPushButton* buttamam = nullptr;
    QCheckBox* ChkTariharalığı = nullptr;
    QDateEdit* dpt1 = nullptr;
    QDateEdit* dpt2 = nullptr;
    controls::ListView* lstbul = nullptr;
    controls::Label* lblsablonno = nullptr;
    ui::CommonDialog dlgCommonDialog;

    ListWindowMenus menus;

    ReportSettings printSettings() const { return print_; }

    // Enables Find while the date range is ticked or a criterion holds text.
    void tuskontrol();
    ExamCriteria criteria() const;
    // Find: the list with its totals row.
    void butbul_Click();
    // Opens the report of the chosen row.
    void lstbul_DblClick();
    // The referring doctors and departments, every row of their tables in key order.
    void ListGönönderen();
    ListPrintout printout();

private:
    void placeControls(QWidget* body);
    void captionControls();
    void listele();
    QList<QLineEdit*> textBoxes() const;

    QWidget* body_ = nullptr;
    ReportSettings print_;
};
