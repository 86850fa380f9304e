#pragma once

#include "platform/controls/DateBox.h"
#include "platform/controls/ElidedLabel.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/MsgBox.h"
#include "recordkit/ChildRecords.h"
#include "recordkit/HeldChildRows.h"
#include "recordkit/RecordWindow.h"

#include <span>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class FrmControl;

namespace controls {
class ImageList;
class Label;
class Toolbar;
} // namespace controls
namespace richtext {
class RichTextBox;
}
namespace recordkit {
struct ChildColumn;
}

// The pregnancy window: the pregnancies of the current person in the current speciality, a
// row of `Gravid` each, and the control visits of the pregnancy shown (rows of `Gravid
// Control` dated after its last menstrual period and not after its end) in a grid. It opens
// on the newest pregnancy while that goes on, and on a blank one once it has ended.
//
// Beside the record-window kit it keeps: Save only while the record date lies after the last
// menstrual period; no question about unsaved entries (choosing another pregnancy saves the
// one shown, a pregnancy never saved is dropped, closing drops); New only once the pregnancy
// shown has an outcome; the expected delivery date, the outcome panel, the Rh warning and the
// consanguinity box; the control visits with the control-visit window; deleting a pregnancy
// with its own control visits; the pregnancy sheet, its printout and the summary of all
// pregnancies.
class FrmGravid : public RecordWindow {
    Q_OBJECT

public:
    FrmGravid();

    void onLoad() override;
    void onUnload() override;
    // Closing drops unsaved entries without a question.
    bool onQueryUnload() override { return true; }

    // New: the newest pregnancy while it goes on, a blank one dated today once it has ended
    // (pending changes of a saved pregnancy are saved on the way).
    void newCommand() override;
    // Print and Preview show the pregnancy as it stands: nothing is saved on the way.
    void printCommand() override;
    void previewCommand() override;
    // The newest pregnancy, or a blank one when it has an outcome or there is none.
    void openNewest();
    // Save: the pregnancy shown is written and the list rebuilt; no entry stays selected, and
    // a pregnancy saved for the first time keeps Delete, Preview and Print as they were.
    bool GebeKaydet();

    // --- Change tracking ------------------------------------------------------------------
    // The 21 values of the pregnancy's snapshot, joined in their order.
    QString GebeYeniAlan() const;
    // Takes the snapshot into `gebeizi`; the change flag becomes "0".
    void GebeEskiAlan();
    // The change flag: "1" while the record date lies after the last menstrual period and
    // the values differ from the snapshot, else "0".
    void Gebetuskontrol();
    QString YeniAlanlar() const override { return GebeYeniAlan(); }
    void Eskialan() override { GebeEskiAlan(); }
    void tuskontrol() override { Gebetuskontrol(); }

    // --- Control visits -------------------------------------------------------------------
    // The days a control visit of the pregnancy shown falls on: after the last menstrual
    // period, not after the outcome date (today while the pregnancy goes on).
    recordkit::DateWindow controlWindow() const;
    // Rebuilds the grid of the pregnancy's control visits from the person's "Cont\" row; while
    // a control visit's writing is followed, from what changed.
    void VKontrolTarihleri();
    // The control-visit window stored or deleted the control visits of the numbers: the grid
    // follows, the person's "Cont\" row read again and the written rows with it, the other
    // rows kept as read. The position of the chosen pregnancy is written into `Gebeno` (empty
    // first), whose changes rebuild the grid.
    void controlsWritten(std::vector<qint64> numbers);
    // The empty grid with its headings.
    void gridkontrol();
    // Opens the control-visit window on a new control, then saves the pregnancy when it now
    // has a control and unsaved entries.
    void ButKontrol_Click();
    // Opens the control-visit window on the control of a grid row (the last row: a new one).
    void MSGrid1_DblClick();
    // Fills the control-visit window for a grid row (-1: a new control) without showing it.
    void prepareControl(FrmControl& control, int row);
    // The expected delivery date shown (empty when none is shown).
    QString expectedDeliveryText() const;

    // --- Sheet and summary ----------------------------------------------------------------
    // The pregnancy sheet of the pregnancy shown with its control visits, appended to `Yazı`.
    void Yazılar() override;
    void composeSheet(richtext::RichTextBox& into);
    // The summary of every pregnancy, handed to a file the user chooses.
    void mnudöküm_Click();
    // Composes the summary into `Yazı` and returns to the pregnancy shown before.
    void gebedokumu();

    void tbToolBar_ButtonClick(const QString& key);

    // --- Controls -------------------------------------------------------------------------
    controls::Toolbar* tbToolBar = nullptr;
    controls::ImageList* imlToolbarIcons = nullptr;
    QLabel* lbltarih = nullptr;
    QListWidget* Lstgebelikler = nullptr;

    QFrame* PGebe = nullptr;
    QLabel* LTarih = nullptr;
    controls::DateBox* txttarih = nullptr;
    QLabel* LSAT = nullptr;
    controls::DateBox* txtSAT = nullptr;
    QLabel* LBDT = nullptr;
    QLabel* LblBDT = nullptr;
    QLabel* LAlkol = nullptr;
    QLineEdit* TxtAlkol = nullptr;
    QLabel* Lsigara = nullptr;
    QLineEdit* txtsigara = nullptr;
    QLabel* lilaç = nullptr;
    QLineEdit* txtilaç = nullptr;
    QLabel* Lrontgen = nullptr;
    QLineEdit* txtrontgen = nullptr;
    QLabel* LG = nullptr;
    QLineEdit* txtg = nullptr;
    QLabel* LP = nullptr;
    QLineEdit* txtp = nullptr;
    QLabel* LY = nullptr;
    QLineEdit* txty = nullptr;
    QLabel* LA = nullptr;
    QLineEdit* txta = nullptr;
    QLabel* LC = nullptr;
    QLineEdit* txtc = nullptr;
    QLabel* Lkangr = nullptr;
    QLabel* Leşininkangrubu = nullptr;
    QComboBox* ComKanGrubu = nullptr;
    QLabel* LEvliliktarihi = nullptr;
    QLineEdit* txtevliliktarihi = nullptr;
    QCheckBox* Chkakrabaevliliği = nullptr;
    QLineEdit* txtakrabaevliliği = nullptr;
    QLabel* lozgecmis = nullptr;
    QPlainTextEdit* txtözgeçmiş = nullptr;
    QLabel* lsoygecmis = nullptr;
    QPlainTextEdit* txtsoygeçmiş = nullptr;
    QLabel* lGebeliksonu = nullptr;
    QComboBox* ComGebeliksonu = nullptr;

    QFrame* POperation = nullptr;
    QLabel* lblişlem = nullptr;
    QLabel* LTarih1 = nullptr;
    controls::DateBox* txtOptarih = nullptr;
    QLabel* LBebekadı = nullptr;
    QLineEdit* txtbebekadı = nullptr;
    QLabel* LNot = nullptr;
    QPlainTextEdit* txtnot = nullptr;

    QTableWidget* MSGrid1 = nullptr;
    QPushButton* ButKontrol = nullptr;

    QFrame* Frame1 = nullptr; // hidden: the window's state
    controls::ElidedLabel* lblisim = nullptr;
    QLineEdit* txtnumaraGebe = nullptr;
    controls::Label* GebeKay = nullptr; // the change flag, "1" or "0"; Save follows it
    // The position of the chosen pregnancy; every change of it rebuilds the control grid. The
    // control-visit window writes it (empty, then the position) after a save or a delete.
    controls::Label* Gebeno = nullptr;
    QListWidget* Lstönlist = nullptr;
    QListWidget* Lstkn = nullptr;
    QListWidget* Lstkon = nullptr;
    QLabel* lblsablonno = nullptr;
    richtext::RichTextBox* Yazı = nullptr;
    QTimer* Timer1 = nullptr;

    ui::CommonDialog dlgCommonDialog;

protected:
    std::optional<bool> savedUnasked() const override;
    bool saveAllowed() const override;
    bool newAllowed() const override;
    bool outputAllowed() const override;
    void beforeRecordDeleted() override;
    void recordDeleted() override;
    void fieldChanged(const recordkit::FieldBinding& binding) override;
    void recordLoaded() override;
    void fieldsFilled() override;
    void newRecordPrepared() override;
    void visitListChanged() override;
    void indexRowWritten(bool remains) override;
    void personTakenUp() override;
    QString& snapshotStore() override;
    // The window's rule for the record date is its own alone: no message, Save waits.
    bool kitDateRuleHolds() const override { return false; }
    void showFollowUp(bool) override { followNumberShown(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<recordkit::FieldBinding> bindingTable();
    static std::span<const controls::MenuEntry> gravidMenuEntries();
    void placeControls();
    void buildToolbar();
    void connectEvents();
    void showClock();
    // The outcome list's rules: the delivery date, the outcome panel, the baby's name.
    void outcomeChosen();
    // The label of the expected delivery date and its caption, shown while it holds a date.
    void setExpectedDelivery(const QString& text);
    void showExpectedDeliveryIfDue();
    void colourBloodGroup();
    // Controls that follow the dates: the control grid, its button and the outcome list are
    // in use only while the last menstrual period lies before the record date.
    void followDates();
    // The flag's change: Save follows it; the control grid follows the dates.
    void GebeKay_Change();
    // The commands that follow the number shown: Delete while it is not 0, Preview and
    // Print while the box is not empty.
    void followNumberShown();
    // Leaving the record date: a listed pregnancy of that date is opened.
    void txttarih_LostFocus();
    void fillLists();
    std::vector<recordkit::ChildColumn> controlColumns() const;
    // The person's control visits that belong to the stored pregnancy: those of its date
    // window, ending before a later pregnancy's last menstrual period.
    std::vector<qint64> ownControlVisits(qint64 pregnancy) const;

    recordkit::ChildRecords controlVisits_;
    // The person's control visits as the grid shows them.
    recordkit::HeldChildRows shownControls_{controlVisits_};
    // A control-visit window's writing the grid follows: the numbers written, and whether a
    // rebuild has followed it already.
    struct ControlsWriting {
        std::vector<qint64> numbers;
        bool followed = false;
    };
    std::optional<ControlsWriting> writing_;
};
