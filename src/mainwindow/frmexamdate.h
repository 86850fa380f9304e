#pragma once

#include "platform/controls/ElidedLabel.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace controls {
class Grid;
class Label;
} // namespace controls

// The examination dates of a person across the polyclinic's specialities: every examination
// of the person named in `lblisim` (written by the caller, which lists them) whose speciality
// has an option button on the main window, oldest first, with its date and speciality's name,
// and their number. A double-click opens the examination in the examination window of its
// speciality and closes this window when that window closes.
class frmexamdate : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmexamdate();

    void onLoad() override;

    controls::ElidedLabel* lblisim = nullptr;
    QLabel* ltoplam = nullptr;
    controls::Label* lbltoplam = nullptr;
    controls::Grid* msgrid1 = nullptr;
    QPushButton* ButYardım = nullptr;
    QPushButton* ButTamam = nullptr;
    // Work list: the day number of each examination, its record number as the line's data.
    QListWidget* List1 = nullptr;

    // Lists the examinations of the person in `lblisim`.
    void listele();
    // Opens the examination of the grid's current row.
    void msgrid1_DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
};
