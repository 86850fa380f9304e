#pragma once

#include "platform/ui/WindowEvents.h"
#include "wizards/ReachablePersons.h"

#include <QColor>
#include <QDialog>
#include <optional>

class QFrame;
class QListWidgetItem;
class QPushButton;
namespace controls {
class Label;
class SortedListBox;
} // namespace controls

// The frame and first page every mail-merge wizard shares (envelopes, label sheets, letters,
// e-mail). The first page `Pano1` chooses persons: every person the wizard can reach in
// `LstTüm`, the chosen ones in `LstSeçili` with their count, the buttons that move names
// between the two, select all, invert the selection and add the names found in the patient
// finder. Below the pages: Help, Cancel, Back, Next and the wizard's last step, Print or Send,
// which may be pressed from either page while a person is chosen.
//
// A wizard derives from the frame, names its window, settings record, reach, help keyword and
// last step, places its second page into `Pano2` (by the container name "Pano2"), and gives
// its settings reading (`Setkayitlarioku`, run at load after the captions and the person
// list) and its last step (`finish`). Its printing or sending walks `chosenNames()`.
class WizardFrame : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    enum class LastStep { Print, Send };

    struct Setup {
        QString windowName;   // the class name, which the settings record carries
        int settingsRecord;   // the record of Data/setting.dat, shown by `WizardNo`
        PersonReach reach;    // who is listed
        QString helpKey;      // the language key of the help keyword
        LastStep lastStep;    // Print (`ButYazdır`) or Send (`Butgönder`)
        std::optional<QColor> background; // the window's and pages' colour; none: the system's
    };

    explicit WizardFrame(const Setup& setup);

    // Captions, the person list, then the wizard's settings.
    void onLoad() override;

    // The chosen names, first to last, as stored in `IDCard`.
    QStringList chosenNames() const;
    // The record number that `WizardNo` shows.
    int settingsRecord() const;

    // The list operations of the first page.
    void Listele();
    void buttasi_Click();
    void LstTüm_DblClick(QListWidgetItem* entry);
    void ButGeriTaşı_Click();
    void LstSeçili_DblClick(QListWidgetItem* entry);
    void ButTümünüseç_Click();
    void ButSeçimiEvir_Click();
    void butbul_Click();
    void Butİleri_Click();
    void ButGeri_Click();
    void ButYardım_Click();

    // The page in front: 1 or 2.
    int pageInFront() const;
    // The button of the last step (`ButYazdır` or `Butgönder`).
    QPushButton* lastStepButton() const { return lastStep_; }

    QFrame* Pano1 = nullptr;
    QFrame* Pano2 = nullptr;
    controls::SortedListBox* LstTüm = nullptr;
    controls::SortedListBox* LstSeçili = nullptr;
    controls::Label* SeçiliSayısı = nullptr;
    QPushButton* ButTümünüseç = nullptr;
    QPushButton* ButSeçimiEvir = nullptr;
    QPushButton* butbul = nullptr;
    QPushButton* buttasi = nullptr;
    QPushButton* ButGeriTaşı = nullptr;
    QPushButton* ButYardım = nullptr;
    QPushButton* Butİptal = nullptr;
    QPushButton* ButGeri = nullptr;
    QPushButton* Butİleri = nullptr;
    QPushButton* ButYazdır = nullptr; // Print wizards only
    QPushButton* Butgönder = nullptr; // Send wizards only
    controls::Label* WizardNo = nullptr;

protected:
    // Applies the wizard's settings record to its second page.
    virtual void Setkayitlarioku() = 0;
    // Print or Send: the wizard's work, storing its settings, closing the window.
    virtual void finish() = 0;

private:
    void removeDuplicateChoices();
    void setCount();
    void allSelectionChanged();
    void showPage(QFrame* page);

    Setup setup_;
    QPushButton* lastStep_ = nullptr;
};
