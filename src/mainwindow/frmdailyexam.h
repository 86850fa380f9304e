#pragma once

#include "platform/controls/DateBox.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace controls {
class ListView;
}

// The daily examinations: who was examined on the chosen day (today when the window opens),
// one line per examination in the order they were recorded. A speciality edition lists the
// current speciality's examinations; the polyclinic lists every speciality's with the
// speciality's name. A double-click opens the line's person on the main window's card and the
// examination in the examination window. OK stores whether the main window shows the day's
// list ("dexam").
class frmdailyexam : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmdailyexam();

    void onLoad() override;

    controls::DateBox* txttarih = nullptr;
    controls::ListView* Liste = nullptr;
    QCheckBox* chkdexam = nullptr;
    QPushButton* butyardim = nullptr;
    QPushButton* buttamam = nullptr;

    // Lists the chosen day's examinations: of the current speciality, or (polyclinic) of all.
    void kayitlarilistele();
    void kayitlarilistelePol();
    // Opens the chosen line's examination; nothing happens while no line is chosen.
    void Muayenebul();
    void MuayenebulPol();
    void buttamam_Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The listing of the edition.
    void listAgain();
    // The chosen line's person taken up, then its examination opened (in the line's
    // speciality when `bySpeciality`).
    void openChosenLine(bool bySpeciality);
    bool polyclinic() const;
};
