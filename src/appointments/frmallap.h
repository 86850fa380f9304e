#pragma once

#include "platform/controls/DateBox.h"
#include "appointments/AppointmentPrinting.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
namespace controls {
class Grid;
class ImageList;
class Toolbar;
} // namespace controls

// The appointments of a period, from the first to the last day both included, in one grid by
// day and time; those whose person came in the workspace colour but for the telephone. The
// list is made when "Listele" is pressed, and printed and previewed through the list printout
// on the window's template and print font (settings record 25). It changes no appointment.
class frmallap : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmallap();

    void onLoad() override;
    void onUnload() override;

    void randevularilistele();
    ListPrintout listPrintout() const;

    QMenuBar* menuBar = nullptr;
    QAction* mnuyazitipi = nullptr;
    QAction* mnuyaziciayarlari = nullptr;
    QAction* mnusablon = nullptr;
    QAction* mnuonizleme = nullptr;
    QAction* mnuyazdir = nullptr;
    QAction* mnutamam = nullptr;
    controls::Toolbar* tbToolBar = nullptr;
    QLabel* lblilktarih = nullptr;
    controls::DateBox* dpt1 = nullptr;
    QLabel* lblsontarih = nullptr;
    controls::DateBox* dpt2 = nullptr;
    QPushButton* ButListele = nullptr;
    controls::Grid* msgrid1 = nullptr;
    QPushButton* buttamam = nullptr;
    AppointmentPrinting printing;

private:
    controls::ImageList* imlIcons = nullptr;
};

// Settings record of the period list in Data/setting.dat.
constexpr int periodListRecord = 25;
