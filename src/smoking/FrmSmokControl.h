#pragma once

#include "platform/controls/DateBox.h"
#include "platform/controls/ElidedLabel.h"
#include "platform/controls/MenuTable.h"
#include "platform/ui/WindowEvents.h"
#include "smoking/PredictedLabels.h"
#include "smoking/SmokeDatabaseScope.h"
#include "smoking/SmokeVisitStore.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace controls {
class Grid;
class ImageList;
class Label;
class Toolbar;
} // namespace controls

// The smoking clinic's visit window: for the patient of the main window's card, the current
// attempt to quit with its summary, the list of its control visits, and one visit at a time
// with its spirometry against the predicted values, carbon monoxide lamps, measurements,
// texts and the grids of its test results, drugs and side effects. Saving writes the attempt
// and the changed sections of the visit in one transaction; a failed attempt can be closed
// and a new one started.
class frmsmokcontrol : public QDialog, public ui::WindowEvents, public smoking::PredictedLabels {
    Q_OBJECT

public:
    frmsmokcontrol();
    ~frmsmokcontrol() override;

    void onLoad() override;
    // Asks about unsaved entries before the window closes.
    bool onQueryUnload() override;
    void onUnload() override;

    // --- The patient and the visit list -------------------------------------------------------
    void lblisim_Change();        // loads the patient's attempt, visits and doctors
    void Kontrollistele();        // the visit list of the current attempt
    void lstdate_Click();         // shows the chosen visit, asking to save the one left
    void alanlaritasi();          // shows the visit whose number is in txtsmc_num
    void alanlaribosalt();        // clears the visit for a new one dated today
    QString alanlar() const;      // the visit's contents joined; empty when nothing is entered
    void alanlaritasiozgec();     // the attempt summary and the attempt's state
    void txtsmc_num_Change();     // Delete follows the visit number
    // Selects the first list entry of a date and shows its visit; false when none has it.
    bool selectVisitOfDate(QDate day);

    // --- Snapshots, the change timer, saving ----------------------------------------------------
    QString smokeskaycont() const;
    QString smokeskaytest() const;
    QString smokeskaydrug() const;
    QString smokeskayse() const;
    void takeSnapshots();
    void Timer1_Timer();
    void mnukaydet_Click();
    void mnuyeni_Click();
    void mnusil_Click();
    void butdeneme_Click();
    // Saves; false (told) when nothing was stored.
    bool kayit();
    // The window kit's save question before the visit shown is given up (Cancel where
    // `cancellable`); whether the caller may go on.
    bool kayitkontrol(bool cancellable);

    // --- Age, predicted values and lamps -----------------------------------------------------
    QString yhyas() const;        // the age at the visit date, as text
    void showAge();
    void SFTnormaller();
    void SFTyorum();
    void colourMeasured();        // step 1 and 2 of the interpretation, every box
    void lightLamps();            // step 3 of the interpretation
    void renklendir();

    // --- Grids ---------------------------------------------------------------------------------
    void Testlistele();
    void Gridkontroltedavi();
    void Gridkontrolyanetki();
    void buttedavi_Click();
    void butyanetki_Click();
    void mnutestdüzenle_Click();

    // --- Other windows ---------------------------------------------------------------------------
    void butpasil_Click();
    void butsonuc_Click();
    void mnuestakip_Click();
    void mnudokum_Click();
    void txtücret_DblClick();
    void tbToolBar_ButtonClick(const QString& key);

    QAction* menuItem(const QString& name) const { return menus_.item(name); }
    // The names of the catalogue tests in grid order (column 0 of MSGrid2).
    QStringList gridTests() const;

    // --- Controls ------------------------------------------------------------------------------
    QWidget* Picture1 = nullptr;
    controls::ElidedLabel* lblisim = nullptr;
    controls::Label* Lblyaş = nullptr;
    controls::Label* lbltarih = nullptr;
    controls::Toolbar* tbToolBar = nullptr;
    controls::ImageList* imlToolbarIcons = nullptr;
    QWidget* Picust = nullptr;
    controls::Label* lkontrollar = nullptr;
    QListWidget* lstdate = nullptr;
    controls::Label* LTarih = nullptr;
    controls::DateBox* txttarih = nullptr;
    controls::Label* Ldoktor = nullptr;
    QComboBox* comdoktor = nullptr;
    controls::Label* LÜcret = nullptr;
    QLineEdit* txtücret = nullptr;
    controls::Grid* MSGrid1 = nullptr;
    QPushButton* butpasil = nullptr;
    QPushButton* butsonuc = nullptr;
    QPushButton* butdeneme = nullptr;
    QWidget* Picorta = nullptr;
    QWidget* Picture6 = nullptr;
    controls::Label* lFVC = nullptr;
    controls::Label* lFEV1 = nullptr;
    controls::Label* lPEF = nullptr;
    controls::Label* LV1C = nullptr;
    controls::Label* lCO = nullptr;
    QLineEdit* TxtFVC = nullptr;
    QLineEdit* txtFEV1 = nullptr;
    QLineEdit* txtPEF = nullptr;
    QLineEdit* txtFER = nullptr;
    QLineEdit* txtCO = nullptr;
    QWidget* Picture7 = nullptr;
    controls::Label* renkyesil = nullptr;
    controls::Label* renksari = nullptr;
    controls::Label* renkturuncu = nullptr;
    controls::Label* renkkirmizi = nullptr;
    QWidget* Picture8 = nullptr;
    controls::Label* Boy = nullptr;
    QLineEdit* txtboy = nullptr;
    controls::Label* Label1 = nullptr;
    QLineEdit* txtkilo = nullptr;
    controls::Grid* MSGrid2 = nullptr;
    QLineEdit* txtgrid2 = nullptr;
    controls::Grid* MSGrid3 = nullptr;
    QPushButton* buttedavi = nullptr;
    controls::Grid* MSGrid4 = nullptr;
    QPushButton* butyanetki = nullptr;
    QWidget* Picalt = nullptr;
    controls::Label* Label7 = nullptr;
    QPlainTextEdit* txtcomplain = nullptr;
    controls::Label* Label8 = nullptr;
    QPlainTextEdit* txtexam = nullptr;
    controls::Label* Label19 = nullptr;
    QLineEdit* txtsystol = nullptr;
    QLineEdit* txtdiastol = nullptr;
    controls::Label* lnabiz = nullptr;
    QLineEdit* txtnabiz = nullptr;
    controls::Label* Label21 = nullptr;
    QPlainTextEdit* txtnote = nullptr;
    // Hidden state.
    QWidget* Frame1 = nullptr;
    QLineEdit* txtsm_num = nullptr;
    QLineEdit* txtsmc_num = nullptr;
    controls::Label* lblrelapse = nullptr;
    controls::Label* ksmok = nullptr;
    controls::Label* kcont = nullptr;
    controls::Label* ktest = nullptr;
    controls::Label* kdrug = nullptr;
    controls::Label* kse = nullptr;
    QTimer* Timer1 = nullptr;

    // The snapshots (the `Tag`s of the window, the grids and the height box).
    QString windowTag;
    QString grid2Tag;
    QString grid3Tag;
    QString grid4Tag;
    QString heightTag;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeControls();
    void buildMenus();
    void buildToolbar();
    void connectEvents();
    void setCommand(const char* item, const char* button, bool enabled);
    QDate visitDate() const;
    QString visitTexts() const; // the visit's boxes joined, without the date
    smokevisit::VisitFields visitFields() const;
    void showVisitFields(const smokevisit::VisitFields& fields);
    void showStoredVisit(const smokevisit::StoredVisit& visit);
    void appendRow(controls::Grid& grid, const QStringList& cells);
    void comdoktor_LostFocus();
    void txttarih_LostFocus();
    void reportVanished();
    void paintGradient(QWidget& panel);

    QMenuBar* menuBar_ = nullptr;
    QWidget* body_ = nullptr;
    controls::MenuSet menus_;
    bool loaded_ = false;
    // Set while a pick of the visit list is settled, so the list's own moves meanwhile pick nothing.
    bool pickingVisit_ = false;
    // A key pressed on the visit list: the current row it moves to is a pick.
    bool keyOnVisitList_ = false;
    int panelSex_ = -1; // the sex the panels are painted for; -1 paints nothing
    // Data/Smoke.mdb stays open from the load to the unload: the picks and saves do not open
    // it afresh each time.
    std::optional<smoking::SmokeDatabaseHold> smokeHeld_;
};
