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

// The radiology report search: criteria over the current speciality's reports (the sample's
// name, the report's text, the doctor, the fee), an optional date range, the optional doctor
// and fee columns, Find with a totals row, the printout and preview of the list, and a
// double-click that opens the found report in the radiology report window by its record
// number. Its print font, template and signature are kept in record 8 of Data/setting.dat.
class frmsearchrad : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmsearchrad();

    void onLoad() override;
    void onUnload() override;

    QLineEdit* txtornek = nullptr;
    QLineEdit* txtrapor = nullptr;
    QComboBox* comdoktor = nullptr;
    QLineEdit* txtucret = nullptr;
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

    // Enables Find while a criterion text is filled in.
    void tuskontrol();
    ExamCriteria criteria() const;
    // Find: the list with its totals row.
    void butbul_Click();
    // Opens the report of the chosen row.
    void lstbul_DblClick();
    ListPrintout printout();

private:
    void placeControls(QWidget* body);
    void captionControls();
    void listele();

    QWidget* body_ = nullptr;
    ReportSettings print_;
};
