#pragma once

#include "finder/ReportSearchWindow.h"

class QComboBox;
class QLineEdit;
struct ExamCriteria;

// The pathology report search: ten text criteria over the reports of every speciality (six of
// the biopsy: where and how the sample was taken, the clinical diagnosis and finding, the
// referring doctor and department; four of the report: macroscopy, microscopy, the
// pathological diagnosis and the comment), an optional date range, the optional doctor, fee and
// diagnosis columns, Find with a totals row, the printout and preview of the list, and a
// double-click that opens the found report in the pathology report window by its record
// number. The referrer boxes list the lookup tables and complete what is typed from them. Its
// print font, template and signature are kept in record 8 of Data/setting.dat.
class frmsearchpat : public ReportSearchWindow {
    Q_OBJECT

public:
    frmsearchpat();

    void onLoad() override;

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

    // Enables Find while the date range is ticked or a criterion holds text.
    void tuskontrol() override;
    ExamCriteria criteria() const;
    void lstbul_DblClick() override;
    // The referring doctors and departments, every row of their tables in key order.
    void ListGönönderen();

private:
    void placeControls();
    void captionControls();
    void listele() override;
    QList<QLineEdit*> textBoxes() const;
};
