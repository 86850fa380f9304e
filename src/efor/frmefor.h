#pragma once

#include "platform/controls/DateBox.h"
#include "platform/controls/ElidedLabel.h"
#include "platform/ui/CommonDialog.h"
#include "recordkit/RecordWindow.h"

#include <span>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace controls {
class ImageList;
class Label;
class Toolbar;
} // namespace controls
namespace richtext {
class RichTextBox;
}
namespace recordkit {
class ValueListPopup;
}

// The exercise-ECG window: the exercise stress tests of the current person in the current
// speciality, a row of `Efor` each (several on one day allowed). Beside the record-window kit
// it keeps: the nineteen findings; the three
// findings (chest pain, arrhythmia, ST depression) whose boxes show only while their check
// box is ticked, and are emptied when it is unticked; the target heart rate at the test's
// date and its ratio to the rate reached; ten findings filled from the clinic's tagged value
// lists (six of several choices, four of one); the fee entered through the fee window; the
// report of fixed lines, its printout on the page template and the dump of every test.
class frmefor : public RecordWindow {
    Q_OBJECT

public:
    frmefor();

    void onLoad() override;

    // The target heart rate at the date shown into `txtHedefKH` (kept when the card's birth
    // entry cannot be read), and its ratio to the rate reached into `txtHedUlKH` (kept when
    // either is no number or the rate reached is 0).
    void HedefKHHesapla();
    void HedUlKHHesapla();
    // A finding's check box: its boxes and their captions shown while ticked; unticking
    // empties the boxes.
    void showFinding(QCheckBox* check);
    // The dump of every test of the person, opened in the document editor.
    void mnudöküm_Click();
    void mnuyardım1_Click();
    void tbToolBar_ButtonClick(const QString& key);
    // The value list serving the box of a tag ("drg", "upr", ...); nullptr for another tag.
    recordkit::ValueListPopup* valueList(const QString& tag) const;

    // --- Controls -------------------------------------------------------------------------
    controls::Toolbar* tbToolBar = nullptr;
    controls::ImageList* imlToolbarIcons = nullptr;
    QFrame* Picture1 = nullptr;
    controls::ElidedLabel* lblisim = nullptr;
    QLabel* LTarih = nullptr;
    controls::DateBox* txttarih = nullptr;
    QLabel* Ldoktor = nullptr;
    QComboBox* comdoktor = nullptr;
    QLabel* LÜcret = nullptr;
    QLineEdit* txtücret = nullptr;
    QListWidget* Lsttarihler = nullptr;

    QFrame* Picture2 = nullptr;
    QLabel* Lkulilaç = nullptr;
    QLineEdit* txtkulilaç = nullptr;
    QLabel* LUyprotokol = nullptr;
    QLineEdit* txtUyprotokol = nullptr;
    QLabel* LKalbhızı = nullptr;
    QLabel* LHedefKH = nullptr;
    QLabel* txtHedefKH = nullptr;
    QLabel* LUlaşılanKH = nullptr;
    QLineEdit* txtUlaşılanKH = nullptr;
    QLabel* LHedUlKH = nullptr;
    QLabel* txtHedUlKH = nullptr;
    QLabel* LtestiSN = nullptr;
    QLineEdit* TxttestiSN = nullptr;
    QLabel* LEKG0 = nullptr;
    QLineEdit* txtEKG0 = nullptr;
    QLabel* LTA0 = nullptr;
    QLineEdit* txtsistol0 = nullptr;
    QLineEdit* txtdiastol0 = nullptr;
    QLabel* LTAmax = nullptr;
    QLineEdit* txtsistolmax = nullptr;
    QLineEdit* txtdiastolmax = nullptr;
    QLabel* LUlaşılanMet = nullptr;
    QLineEdit* txtUlaşılanMet = nullptr;
    QLabel* LEgzersizSüresi = nullptr;
    QLineEdit* txtEgzersizSüresi = nullptr;
    QLabel* LDiğer = nullptr;
    QLineEdit* txtDiğer = nullptr;
    QCheckBox* LGöğüsAğrısı = nullptr;
    QLabel* LZamanı1 = nullptr;
    QLineEdit* txtGöğüsAğrısı = nullptr;
    QCheckBox* LAritmi = nullptr;
    QLabel* Ltipi = nullptr;
    QLineEdit* txtAritmitipi = nullptr;
    QLabel* Lzamanı = nullptr;
    QLineEdit* txtaritmizamanı = nullptr;
    QLabel* Lstdeğişikliği = nullptr;
    QCheckBox* L1mmçökme = nullptr;
    QLabel* LTipi1 = nullptr;
    QLineEdit* txtçökmetipi = nullptr;
    QLabel* LZamanı2 = nullptr;
    QLineEdit* txtçökmezamanı = nullptr;
    QLabel* LSTYükselmesi = nullptr;
    QLineEdit* txtSTYükselmesi = nullptr;
    QLabel* LYorum = nullptr;
    QPlainTextEdit* txtYorum = nullptr;
    QListWidget* List1 = nullptr; // the value lists of several choices
    QListWidget* List2 = nullptr; // the value lists of one choice

    QFrame* Frame1 = nullptr; // hidden: the window's state
    QLineEdit* txtcount = nullptr;
    QListWidget* Lstkn = nullptr;
    QListWidget* Lstönlist = nullptr;
    QLabel* lblsablonno = nullptr;
    richtext::RichTextBox* Yazı = nullptr;
    QLineEdit* txtp1 = nullptr;
    QLineEdit* txtp2 = nullptr;
    QLineEdit* txtp3 = nullptr;
    QLineEdit* txtp4 = nullptr;
    QLineEdit* txtp5 = nullptr;
    QLineEdit* txtp6 = nullptr;

    ui::CommonDialog dlgCommonDialog;

protected:
    std::vector<recordkit::ReportBlock> reportBlocks() const override;
    void recordLoaded() override;
    void newRecordPrepared() override;
    void refreshAge() override;
    void visitListChanged() override;
    void indexRowWritten(bool remains) override;
    void personTakingUp() override;
    // A resize closes an open value list, which writes its choice back first.
    void afterResize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Finding {
        QCheckBox* check;
        std::vector<QLineEdit*> boxes;
        std::vector<QLabel*> captions;
    };

    void placeControls();
    std::vector<recordkit::FieldBinding> bindingTable();
    static std::span<const controls::MenuEntry> menuEntries();
    void connectEvents();
    void makeValueLists();
    void menuikon();
    void writeReport(recordkit::ReportWriter& writer) const;

    std::vector<Finding> findings_;
    std::vector<recordkit::ValueListPopup*> valueLists_;
};
