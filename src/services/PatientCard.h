#pragma once

#include "services/EditionWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The patient card's controls under their given names, as the card procedures fill and read
// them. The main window holds them (it derives from this).
struct PatientCardControls {
    QLineEdit* Txtİsim = nullptr;
    QLineEdit* TxtEskiİsim = nullptr; // hidden: the name of the person loaded
    QLineEdit* TxtDTarihi = nullptr;
    QLineEdit* Txtyaş = nullptr;
    QLabel* txtyaşı = nullptr;
    QComboBox* ComCinsiyet = nullptr;
    QComboBox* ComKanGrubu = nullptr;
    QComboBox* comdogumyeri = nullptr;
    QComboBox* ComMeslek = nullptr;
    QLineEdit* TxtAnaAdı = nullptr;
    QLineEdit* TxtBabaAdı = nullptr;
    QLineEdit* TxtKimlikNo = nullptr;
    QComboBox* ComHitap = nullptr;
    QLineEdit* TxtAdres1 = nullptr;
    QLineEdit* TxtAdres2 = nullptr;
    QLineEdit* TxtAdres3 = nullptr;
    QLineEdit* TxtAdres4 = nullptr;
    QLineEdit* TxtMail = nullptr;
    QLineEdit* TxtTelefon1 = nullptr;
    QLineEdit* TxtTelefon2 = nullptr;
    QLineEdit* TxtMobil = nullptr;
    QLineEdit* TxtFax = nullptr;
    QComboBox* ComKurum = nullptr;
    QLineEdit* TxtÇalışan = nullptr;
    QLineEdit* TxtSicil = nullptr;
    QComboBox* comgorev = nullptr;
    QComboBox* comyakinlik = nullptr;
    QLineEdit* txtfinno = nullptr; // hidden: the payer
    QPlainTextEdit* txtnot = nullptr;
    QComboBox* ComRefere = nullptr;
    QLineEdit* txtdosyano = nullptr;
    QLineEdit* txtkey = nullptr;  // hidden: the hidden-person mark
    QLineEdit* txtfoto = nullptr; // hidden: the photo's path
};

// The window that shows the patient card, as the card procedures (loading a person, the
// card's snapshot) see it: its edition items and toolbar, the card's controls, the card's
// Save command and a box for what they tell the user. The main window implements it.
class PatientCard : public EditionWindow {
public:
    virtual const PatientCardControls& cardControls() const = 0;
    // Switches the card's Save command off: its menu item and its toolbar button.
    virtual void disableSave() = 0;
    // Tells the user `text` in an information box titled with the window's caption.
    virtual void inform(const QString& text) = 0;
    // While held, a change of a card box leaves the card's commands as they are; the last
    // release sets them once from what the boxes then show. Filling the whole card changes
    // a dozen boxes, and the rule reads every box each time.
    virtual void holdCommandRule() = 0;
    virtual void releaseCommandRule() = 0;
};

// Holds the card's command rule for its lifetime.
class CommandRuleHold {
public:
    explicit CommandRuleHold(PatientCard& card) : card_(card) { card_.holdCommandRule(); }
    ~CommandRuleHold() { card_.releaseCommandRule(); }
    CommandRuleHold(const CommandRuleHold&) = delete;
    CommandRuleHold& operator=(const CommandRuleHold&) = delete;

private:
    PatientCard& card_;
};

// The main window's card, registered by the main window for its lifetime, so that the
// procedures other windows call without naming a window reach it; nullptr while there is none.
void setMainPatientCard(PatientCard* card);
PatientCard* mainPatientCard();
