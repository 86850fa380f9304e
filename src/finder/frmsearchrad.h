#pragma once

#include "finder/ReportSearchWindow.h"

class QComboBox;
class QLineEdit;
struct ExamCriteria;

// The radiology report search: criteria over the current speciality's reports (the sample's
// name, the report's text, the doctor, the fee), an optional date range, the optional doctor
// and fee columns, Find with a totals row, the printout and preview of the list, and a
// double-click that opens the found report in the radiology report window by its record
// number. Its print font, template and signature are kept in record 8 of Data/setting.dat.
class frmsearchrad : public ReportSearchWindow {
    Q_OBJECT

public:
    frmsearchrad();

    void onLoad() override;

    QLineEdit* txtornek = nullptr;
    QLineEdit* txtrapor = nullptr;
    QComboBox* comdoktor = nullptr;
    QLineEdit* txtucret = nullptr;

    // Enables Find while a criterion text is filled in.
    void tuskontrol() override;
    ExamCriteria criteria() const;
    void lstbul_DblClick() override;

private:
    void placeControls();
    void captionControls();
    void listele() override;
};
