#pragma once

#include "finder/ListWindowMenus.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/WindowEvents.h"
#include "print/ReportSettingsRecord.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
struct ListPrintout;
struct PersonCriteria;

namespace controls {
class Label;
class ListRows;
class RowListView;
} // namespace controls

// The patient finder: 25 criteria of the person card, Find and the full list of the registry
// in a result list, a listed person opened on the main window's card (Go To, or a double-click),
// the listed names that have an address handed over for letters (OK), and the printout and
// preview of the list. Its print font, text colour and page template are kept in record 23 of
// Data/setting.dat.
class FrmFind : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    FrmFind();

    void onLoad() override;
    void onUnload() override;

    // Criteria, left column.
    QLineEdit* Txtİsim = nullptr;
    QLineEdit* TxtSoyisim = nullptr;
    QComboBox* ComCinsiyet = nullptr;
    QComboBox* ComKanGrubu = nullptr;
    QComboBox* comdogumyeri = nullptr;
    QComboBox* ComMeslek = nullptr;
    QLineEdit* TxtAnneAdı = nullptr;
    QLineEdit* TxtBabaAdı = nullptr;
    QLineEdit* txtidno = nullptr;
    QComboBox* ComHitap = nullptr;
    QLineEdit* TxtAdres = nullptr;
    QLineEdit* TxtMail = nullptr;
    // Right column.
    QLineEdit* TxtTelefon = nullptr;
    QLineEdit* TxtMobil = nullptr;
    QLineEdit* TxtFax = nullptr;
    QComboBox* ComKurum = nullptr;
    QLineEdit* TxtÇalışan = nullptr;
    QLineEdit* TxtSicil = nullptr;
    QComboBox* comgorev = nullptr;
    QComboBox* comyakinlik = nullptr;
    QLineEdit* TxtNot = nullptr;
    QComboBox* ComRefere = nullptr;
    QLineEdit* TxtGün = nullptr;
    QLineEdit* TxtAy = nullptr;
    QLineEdit* TxtYıl = nullptr;

    QPushButton* ButTümListe = nullptr;
    QPushButton* ButBul = nullptr;
    QPushButton* ButGit = nullptr;
    QPushButton* ButTamam = nullptr;

    // The results, over the criteria while shown.
    QFrame* Frame1 = nullptr;
    controls::RowListView* BulList = nullptr;
    controls::Label* LSayı = nullptr;
    QPushButton* buttamam1 = nullptr;

    // The page template number, as text.
    controls::Label* lblsablonno = nullptr;
    ui::CommonDialog dlgCommonDialog;

    ListWindowMenus menus;

    // The print font and text colour of the list.
    ReportSettings printSettings() const { return print_; }
    void setPrintSettings(const ReportSettings& settings) { print_ = settings; }

    // Enables Find while any criterion holds a character.
    void tuskontrol();
    // The criteria as typed.
    PersonCriteria criteria() const;
    // Find, the full list, Go To, OK and back to the criteria.
    void ButBul_Click();
    void ButTümListe_Click();
    void ButGit_Click();
    void ButTamam_Click();
    void buttamam1_Click();
    // The page of the list as it prints.
    ListPrintout printout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeCriteria(QWidget* body);
    void captionControls();
    void Listeleriyaz();
    void menuikon();
    void showResults(controls::ListRows rows);
    // The birth-date check while typing (`leaving` false) and on leaving a date box.
    bool hatalitarih(QLineEdit* box, bool leaving);
    QList<QLineEdit*> dateBoxes() const;

    ReportSettings print_;
    bool checkingDate_ = false;
    // The date box that received the last key pressed, until that key is released.
    QLineEdit* keyPressedIn_ = nullptr;
};
